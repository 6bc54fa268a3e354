// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
//
// The page's half of the browser edition: it draws the controls and forwards
// the browser's events to the program (web/page.cpp, compiled to
// WebAssembly), then mirrors what the program changed back into the page.
// It holds no rule, text or figure of the program; every decision is made
// by the program's own handlers.
//
//   focusin, click, change, keydown, beforeinput, input
//       --> Page.focusMoved / click / chooseItem / typeKey / receive / edited
//       --> Page.takeUpdate() --> draw(): captions, texts, lists, shown,
//           enabled, selected, focus; message boxes in turn; the beep

'use strict';

(function () {
  const byId = (id) => document.getElementById(id);
  const form = byId('Form1');
  const clientArea = byId('clientArea');
  const messageBox = byId('messageBox');

  // What tests and the benchmark read: beeps sounded, when the first
  // exercise was on screen, how long each event took.
  const status = { beeps: 0, ready: false, readyAt: 0, shownAt: 0, eventTimes: [] };
  window.cambrel = status;

  let page = null;
  let focusName = '';
  const waiting = [];  // messages not shown yet
  let messageOpen = false;
  let placingFocus = false;  // the page itself is moving the focus

  // --- Drawing -------------------------------------------------------------

  function drawList(select, c) {
    const same = select.options.length === c.items.length &&
      c.items.every((item, i) => select.options[i].text === item);
    if (!same) select.replaceChildren(...c.items.map((item) => new Option(item, item)));
    select.selectedIndex = c.index;
  }

  // An input's description (its unit, the due date) is an unseen element
  // that the input names with aria-describedby.
  function describe(c) {
    const spoken = byId(c.name + '-description');
    if (spoken && 'description' in c && spoken.textContent !== c.description) spoken.textContent = c.description;
  }

  // The announcer says what the program announces, one paragraph a text;
  // the texts stay in place so that a screen reader can read them again.
  const announcer = byId('announcer');
  function announce(texts) {
    if (texts.length === 0) return;
    announcer.replaceChildren(...texts.map((text) => {
      const p = document.createElement('p');
      p.textContent = text;
      return p;
    }));
  }

  function draw(c) {
    const el = byId(c.name);
    switch (c.kind) {
      case 'option':
        el.checked = c.selected;
        byId(c.name + '-caption').textContent = c.caption;
        byId(c.name + '-box').hidden = !c.shown;
        return;
      case 'textbox':
        if (el.value !== c.text) el.value = c.text;
        describe(c);
        break;
      case 'list':
        drawList(el, c);
        describe(c);
        break;
      case 'button':
        el.textContent = c.caption;
        el.disabled = !c.enabled;
        break;
      case 'frame':
        byId(c.name + '-caption').textContent = c.caption;
        break;
      case 'label':
        if (el.textContent !== c.caption) el.textContent = c.caption;
        if ('description' in c && el.getAttribute('aria-description') !== c.description) {
          el.setAttribute('aria-description', c.description);
        }
        break;
      default:
        break;
    }
    el.hidden = !c.shown;
  }

  // Long figures are drawn smaller until none runs into another; the
  // program decides the sizes from what the page measures.
  let figures = [];
  function fitPanel() {
    if (!byId('fraSolution').checkVisibility()) return;
    for (const el of figures) {
      el.style.fontSize = '';
      el.style.lineHeight = '';
      el.style.marginTop = '';
      el.style.minHeight = '';
    }
    const measured = figures.filter((el) => el.textContent !== '' && el.checkVisibility())
      .map((el) => ({ name: el.id, x: el.offsetLeft, y: el.offsetTop, width: el.offsetWidth, height: el.offsetHeight }));
    // Every size is read before any is changed: one layout, not one each.
    const sizes = page.fitPanel(measured, byId('fraSolution').offsetWidth).map((size) => {
      const style = getComputedStyle(byId(size.name));
      return { size: size, font: parseFloat(style.fontSize), line: parseFloat(style.lineHeight) };
    });
    // (No destructuring in the loop: Emscripten's minifier mangles it.)
    for (const drawn of sizes) {
      const el = byId(drawn.size.name);
      el.style.fontSize = drawn.font * drawn.size.scale + 'px';
      el.style.lineHeight = drawn.line * drawn.size.scale + 'px';
      el.style.marginTop = drawn.size.lowered + 'px';
      el.style.minHeight = '0';
    }
  }

  function apply(update) {
    for (const c of update.controls) draw(c);
    if (update.controls.length > 0) fitPanel();
    if (update.beeps > 0) beep(update.beeps);
    announce(update.announcement);
    waiting.push(...update.messages);
    focusName = update.focus;
    if (!messageOpen && waiting.length > 0) {
      showNextMessage();
    } else if (!messageOpen) {
      placeFocus();
    }
  }

  function placeFocus() {
    const el = byId(focusName);
    if (!el || document.activeElement === el) return;
    placingFocus = true;
    el.focus();
    placingFocus = false;
  }

  // One event: the program's handlers, then the page drawn again.
  function forward(event) {
    if (!page) return undefined;
    const started = performance.now();
    const result = event();
    apply(page.takeUpdate());
    drawPractice();
    for (const after of shell.afterEvent) after();
    const times = status.eventTimes;
    times.push(performance.now() - started);
    if (times.length > 1000) times.shift();
    return result;
  }

  // --- Message boxes and the beep -------------------------------------------

  // While a box is open the page's own focus moves are no focus loss.
  function showNextMessage() {
    const message = waiting.shift();
    messageOpen = true;
    byId('messageText').textContent = message.text;
    byId('messageIcon').hidden = !message.stop;
    messageBox.showModal();
  }

  // OK, or Escape, closes the box; the next one opens, or the focus goes
  // back where the program has it.
  function closeMessage() {
    messageBox.close();
    if (waiting.length > 0) {
      showNextMessage();
      return;
    }
    messageOpen = false;
    if (page) page.messageClosed();
    placeFocus();
  }
  byId('messageOk').addEventListener('click', (e) => {
    e.preventDefault();
    closeMessage();
  });
  messageBox.addEventListener('cancel', (e) => {
    e.preventDefault();
    closeMessage();
  });

  // Beeps of one event sound as one.
  let audio = null;
  function beep(count) {
    status.beeps += count;
    try {
      audio = audio || new AudioContext();
      const tone = audio.createOscillator();
      const volume = audio.createGain();
      tone.frequency.value = 750;
      volume.gain.value = 0.08;
      tone.connect(volume).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.12);
    } catch (e) {
      // No sound device: the beep is silent.
    }
  }

  // --- Events ----------------------------------------------------------------

  const controlName = (el) => (el && el.id && page && page.hasControl(el.id) ? el.id : '');
  const isTextBox = (el) => el instanceof HTMLInputElement && el.type === 'text';

  // Whether a focus move comes from a press of the pointer (on a control or
  // on its caption): such a press is not carried out when the control left
  // answers it with a message.
  let pressing = false;
  for (const type of ['mousedown', 'click']) {
    document.addEventListener(type, () => {
      pressing = true;
      setTimeout(() => { pressing = false; }, 0);
    }, true);
  }

  document.addEventListener('focusin', (e) => {
    if (messageOpen || placingFocus) return;
    const name = controlName(e.target);
    if (name) forward(() => page.focusMoved(name, pressing));
  });

  // A press on anything that takes no focus (a label, a line, the
  // background) leaves the focus where it is, as in the window.
  clientArea.addEventListener('mousedown', (e) => {
    if (!e.target.closest('input, select, button, label.option')) e.preventDefault();
  });
  // A caption label names its input for screen readers; a click on it
  // does nothing.
  clientArea.addEventListener('click', (e) => {
    if (e.target.closest('label.label')) e.preventDefault();
  });

  clientArea.addEventListener('click', (e) => {
    const el = e.target.closest('button, input[type="radio"]');
    const name = controlName(el);
    if (name) forward(() => page.click(name));
  });

  clientArea.addEventListener('change', (e) => {
    if (e.target instanceof HTMLSelectElement) {
      forward(() => page.chooseItem(e.target.id, e.target.selectedIndex));
    }
  });

  // The codes of keys that type no text of their own but a character code
  // for the key rules: Enter, Backspace, Escape and Ctrl+letter.
  function typedCode(e) {
    if (e.altKey || e.metaKey) return 0;
    if (e.ctrlKey) return /^[a-z]$/i.test(e.key) ? e.key.toLowerCase().charCodeAt(0) - 96 : 0;
    switch (e.key) {
      case 'Enter': return 13;
      case 'Backspace': return 8;
      case 'Escape': return 27;
      default: return 0;
    }
  }

  // Tab and Shift+Tab go where the window's focus chain goes (the program
  // says which control that is), wrapping round inside the window: the
  // browser would leave the page after the last control.
  clientArea.addEventListener('keydown', (e) => {
    if (e.key !== 'Tab' || e.ctrlKey || e.altKey || e.metaKey) return;
    const name = controlName(e.target);
    const next = name ? byId(page.tabStopFrom(name, e.shiftKey)) : null;
    if (!next) return;
    e.preventDefault();
    next.focus();
  });

  clientArea.addEventListener('keydown', (e) => {
    const el = e.target;
    // A key on a focused button: the program says whether the browser's
    // own press goes on.
    if (el instanceof HTMLButtonElement) {
      const plain = !(e.shiftKey || e.ctrlKey || e.altKey || e.metaKey);
      const code = e.key === 'Enter' ? 13 : 0;
      if (code !== 0 && !forward(() => page.buttonKey(el.id, code, plain, e.repeat))) e.preventDefault();
      return;
    }
    if (!isTextBox(el) && !(el instanceof HTMLSelectElement)) return;
    const code = typedCode(e);
    if (code === 0) return;
    const received = forward(() =>
      page.typeKey(el.id, code, isTextBox(el) ? el.selectionStart : 0, isTextBox(el) ? el.selectionEnd : 0));
    if (received !== code) e.preventDefault();
  });

  clientArea.addEventListener('beforeinput', (e) => {
    const el = e.target;
    if (!isTextBox(el) || el.readOnly) return;
    const type = e.inputType;
    const typed = type === 'insertText' && e.data !== null && [...e.data].length === 1;
    if (typed) {
      const code = e.data.codePointAt(0);
      const received = forward(() => page.typeKey(el.id, code, el.selectionStart, el.selectionEnd));
      if (received !== code) e.preventDefault();
      return;
    }
    if (type === 'deleteByDrag') {
      // A dropped text is copied, never moved: its source keeps it.
      e.preventDefault();
      return;
    }
    // An input method composes inside the box; what it commits is taken
    // at compositionend, below.
    if (!type.startsWith('insert') || type === 'insertCompositionText') return;
    // Pasted, dropped and committed text meets the key rules, character by
    // character, then goes in as one edit.
    e.preventDefault();
    const arriving = e.data !== null ? e.data : e.dataTransfer ? e.dataTransfer.getData('text/plain') : '';
    const caret = forward(() => page.receive(el.id, arriving, el.selectionStart, el.selectionEnd));
    if (caret >= 0) el.setSelectionRange(caret, caret);
  });

  clientArea.addEventListener('input', (e) => {
    if (isTextBox(e.target) && !e.isComposing && !composing) {
      forward(() => page.edited(e.target.id, e.target.value));
    }
  });

  // Nothing is composed inside a box as far as the program knows: the box
  // is put back as it was before the composition, and the committed text
  // arrives as a paste does.
  let composing = null;
  clientArea.addEventListener('compositionstart', (e) => {
    const el = e.target;
    if (isTextBox(el)) composing = { value: el.value, start: el.selectionStart, end: el.selectionEnd };
  });
  clientArea.addEventListener('compositionend', (e) => {
    const el = e.target;
    const before = composing;
    composing = null;
    if (!isTextBox(el) || !before) return;
    el.value = before.value;
    const caret = forward(() => page.receive(el.id, e.data || '', before.start, before.end));
    el.setSelectionRange(caret >= 0 ? caret : before.start, caret >= 0 ? caret : before.end);
  });

  // The program says which box takes a drop.
  clientArea.addEventListener('drop', (e) => {
    if (!page || !isTextBox(e.target) || !page.takesDrop(e.target.id)) e.preventDefault();
  });

  // --- Menus -------------------------------------------------------------------

  const menuTitles = [...document.querySelectorAll('.menu-title')];

  function closeMenus() {
    for (const title of menuTitles) {
      title.setAttribute('aria-expanded', 'false');
      title.nextElementSibling.hidden = true;
    }
  }

  // The menus take no focus: opening one is no focus loss.
  byId('menuBar').addEventListener('mousedown', (e) => e.preventDefault());
  for (const title of menuTitles) {
    title.addEventListener('click', () => {
      const open = title.getAttribute('aria-expanded') === 'true';
      closeMenus();
      if (!open) {
        title.setAttribute('aria-expanded', 'true');
        title.nextElementSibling.hidden = false;
      }
    });
  }
  document.addEventListener('mousedown', (e) => {
    if (!e.target.closest('#menuBar')) closeMenus();
  });

  // F10 opens the menus from the keyboard: the arrows move between menus and
  // entries, Enter or Space chooses, Escape goes back to the control that
  // has the focus. The menus are no control: moving through them is no
  // focus loss.
  function openMenu(index) {
    closeMenus();
    const title = menuTitles[(index + menuTitles.length) % menuTitles.length];
    title.setAttribute('aria-expanded', 'true');
    const entries = title.nextElementSibling;
    entries.hidden = false;
    entries.querySelector('.menu-entry').focus();
  }

  document.addEventListener('keydown', (e) => {
    if (e.key === 'F10' && !messageOpen && page) {
      e.preventDefault();
      openMenu(0);
    }
  });

  byId('menuBar').addEventListener('keydown', (e) => {
    const entry = e.target.closest('.menu-entry');
    if (!entry) return;
    const entries = [...entry.parentElement.querySelectorAll('.menu-entry')];
    const menu = menuTitles.indexOf(entry.parentElement.previousElementSibling);
    const at = entries.indexOf(entry);
    switch (e.key) {
      case 'ArrowDown': entries[(at + 1) % entries.length].focus(); break;
      case 'ArrowUp': entries[(at - 1 + entries.length) % entries.length].focus(); break;
      case 'ArrowRight': openMenu(menu + 1); break;
      case 'ArrowLeft': openMenu(menu - 1); break;
      case 'Escape':
      case 'Tab':
        closeMenus();
        placeFocus();
        break;
      default: return;
    }
    e.preventDefault();
  });

  // Exit ends the program; a page may not close a tab it did not open.
  byId('mnuExit').addEventListener('click', () => {
    closeMenus();
    if (practice) practice.delete();
    practice = null;
    for (const end of shell.onExit) end();
    if (page) page.delete();
    page = null;
    document.body.replaceChildren(byId('endedPage').content.cloneNode(true));
  });

  byId('mnuScreen').addEventListener('click', () => {
    closeMenus();
    placeFocus();
    window.print();
  });

  // --- Practice ------------------------------------------------------------------

  // The practice window beside the main one: the program's practice model
  // follows the window after every event and decides every text; the page
  // draws it and forwards Check, Show Solution and New Exercise.
  const practicePanel = byId('frmPractice');
  const answerBoxes = [byId('txtAnswer_0'), byId('txtAnswer_1')];
  let practice = null;
  let practiceClosed = false;
  let drawnAttempt = -1;

  function drawPractice() {
    if (!practice || practicePanel.hidden) return;
    practice.sync();
    const s = practice.state();
    byId('lblQuestion').textContent = s.question;
    answerBoxes.forEach((box, i) => {
      const used = i < s.answerLabels.length;
      const label = byId('lblAnswer_' + i);
      label.textContent = used ? s.answerLabels[i] : '';
      label.hidden = !used;
      box.hidden = !used;
      if (s.attempt !== drawnAttempt) box.value = '';
    });
    drawnAttempt = s.attempt;
    byId('cmdCheck').disabled = !s.canCheck;
    byId('cmdShowSolution').hidden = !s.solutionOffered;
    const feedback = byId('lblFeedback');
    feedback.textContent = s.feedback;
    feedback.dataset.verdict = s.verdict;
    const mark = byId('lblVerdict');
    mark.textContent = s.mark;
    mark.dataset.verdict = s.verdict;
    if (s.markMeaning) mark.setAttribute('aria-label', s.markMeaning);
    else mark.removeAttribute('aria-label');
    byId('lblScore').textContent = s.score;
    byId('lblExercise').textContent = s.exercise;
  }

  function checkPractice() {
    if (!practice) return;
    practice.check(answerBoxes.map((box) => box.value));
    drawPractice();
    announce(practice.state().checkAnnouncement);
  }

  function newExercise() {
    if (!practice) return;
    forward(() => practice.newExercise(byId('txtSeed').value));
    byId('txtSeed').value = '';
    // Back to the answers: the window kept the focus while it was typed into.
    answerBoxes[0].focus();
    announce([practice.state().exerciseAnnouncement]);
  }

  byId('mnuPractice').addEventListener('click', () => {
    closeMenus();
    if (!page) return;
    if (!practice) practice = new Module.PagePractice(page);
    // The score counts from the window's opening: a closed one starts afresh.
    if (practiceClosed) practice.startAfresh();
    practiceClosed = false;
    practicePanel.hidden = false;
    drawPractice();
    (answerBoxes[0].hidden ? byId('cmdNewExercise') : answerBoxes[0]).focus();
  });
  byId('cmdClose').addEventListener('click', () => {
    practicePanel.hidden = true;
    practiceClosed = true;
    placeFocus();
  });
  byId('cmdCheck').addEventListener('click', checkPractice);
  byId('cmdShowSolution').addEventListener('click', () => forward(() => practice.showSolution()));
  byId('cmdNewExercise').addEventListener('click', newExercise);
  practicePanel.addEventListener('keydown', (e) => {
    if (e.key !== 'Enter' || e.repeat || e.shiftKey || e.ctrlKey || e.altKey || e.metaKey) return;
    if (answerBoxes.includes(e.target)) {
      e.preventDefault();
      checkPractice();
    } else if (e.target.id === 'txtSeed') {
      e.preventDefault();
      newExercise();
    }
  });

  // --- The other windows of the page ---------------------------------------------

  // What the chart's script (page_chart.js) shares of this one: forwarding
  // an event, the live region, the menus, and hooks run after each event
  // and at Exit.
  const shell = {
    page: () => page,
    forward: forward,
    announce: announce,
    closeMenus: closeMenus,
    messageOpen: () => messageOpen,
    afterEvent: [],
    onExit: [],
  };
  Module.pageShell = shell;

  // --- Start -------------------------------------------------------------------

  Module.onRuntimeInitialized = () => {
    page = new Module.Page();
    figures = Module.Page.panelFigureNames().map(byId);
    page.start();
    form.removeAttribute('inert');
    byId('loading').hidden = true;
    apply(page.takeUpdate());
    form.removeAttribute('aria-busy');
    status.ready = true;
    status.readyAt = performance.now();
    requestAnimationFrame(() => {
      status.shownAt = performance.now();
    });
    keepForOffline();
  };

  // The program could not be loaded or compiled: say so instead of the
  // loading notice.
  Module.onAbort = () => {
    byId('loading').hidden = true;
    byId('loadFailed').hidden = false;
  };

  // Served pages can be installed and keep their files for opening without
  // the network; a page opened from a folder has them already (and may not
  // read its manifest).
  function keepForOffline() {
    if (location.protocol === 'file:') return;
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.append(manifest);
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('service-worker.js').catch(() => {
      // Not kept (a private window, a refusing browser): the page works online.
    });
  }
})();
