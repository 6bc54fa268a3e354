// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
//
// A page opened straight from a folder (file://) may not fetch its .wasm.
// It loads the same program from cambrel.wasm.js instead, the .wasm written
// out as base64, which a page may load as a script wherever it may load its
// own. Served pages never ask for that file.

if (typeof location !== 'undefined' && location.protocol === 'file:') {
  Module.instantiateWasm = (imports, receiveInstance) => {
    const script = document.createElement('script');
    script.src = 'cambrel.wasm.js';
    script.onload = () => {
      const text = atob(window.cambrelWasm);
      const bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
      WebAssembly.instantiate(bytes, imports).then((result) => receiveInstance(result.instance, result.module));
    };
    document.head.append(script);
    return {};
  };
}
