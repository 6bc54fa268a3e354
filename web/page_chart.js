// SPDX-FileCopyrightText: 2026 Cambrel developers
// SPDX-License-Identifier: MIT
//
// The sensitivity chart's window in the page: the program's chart model
// (web/page_chart.h) follows the main window after every event and decides
// every text, figure and position; this script draws its picture as SVG
// and forwards the chart's events.
//
//   cboParameter, txtRangeLow / txtRangeHigh, cmdDefaultRange, the pointer
//   and a click on the plot --> PageChart.chooseParameter / editRange /
//       useDefaultRange / hoverAt / clickAt (a click types into the main
//       window's box, so it goes through the page's forward())
//   PageChart.takeChanges() --> what is drawn again: the list, the range
//       boxes, the message, the picture with its table and text
//       alternative, the pointer, the parity panel (its sentence said once
//       the panel has rested)

'use strict';

(function () {
  const shell = Module.pageShell;
  const byId = (id) => document.getElementById(id);
  const SVG = 'http://www.w3.org/2000/svg';

  const frame = byId('frmChart');
  const plotBox = byId('chtSensitivity');
  const svg = byId('chartPicture');
  const list = byId('cboParameter');
  const low = byId('txtRangeLow');
  const high = byId('txtRangeHigh');
  const tableBox = byId('tblValues-box');
  const showTable = byId('chkShowTable');
  const saveChoice = byId('saveImageChoice');
  const saveButton = byId('cmdSaveImage');

  let chart = null;
  let bits = null;
  let picture = null;
  let parityTimer = 0;
  // The plot's size and text size, measured when the window opens and
  // whenever the box is resized: a keystroke redraws without laying the
  // page out again.
  let plotSize = null;

  // --- Drawing ---------------------------------------------------------------

  function element(name, attributes, text) {
    const el = document.createElementNS(SVG, name);
    for (const key of Object.keys(attributes)) el.setAttribute(key, attributes[key]);
    if (text !== undefined) el.textContent = text;
    return el;
  }

  function text(t, more) {
    return element('text', Object.assign({ x: t.x, y: t.baseline }, more || {}), t.text);
  }

  function line(x1, y1, x2, y2, stroke, more) {
    return element('line', Object.assign({ x1: x1, y1: y1, x2: x2, y2: y2, stroke: stroke }, more || {}));
  }

  // Everything at the place the program gave it; the picture stands alone
  // (its colours and face are its own attributes), so that it saves as is.
  function measure() {
    const size = plotBox.getBoundingClientRect();
    plotSize = { width: size.width, height: size.height, fontSize: parseFloat(getComputedStyle(plotBox).fontSize) };
  }

  function drawPicture() {
    if (!chart || !plotSize || plotSize.width === 0) return;
    picture = chart.picture(plotSize.width, plotSize.height, plotSize.fontSize);
    if (!picture) {
      svg.replaceChildren();
      return;
    }
    const p = picture;
    svg.setAttribute('viewBox', '0 0 ' + p.width + ' ' + p.height);
    svg.setAttribute('width', p.width);
    svg.setAttribute('height', p.height);
    svg.setAttribute('font-family', 'Liberation Sans, Arial, Helvetica, sans-serif');
    svg.setAttribute('font-size', p.fontSize);
    const plot = p.plot;
    const parts = [element('rect', { width: p.width, height: p.height, fill: '#ffffff' })];
    const grid = p.valueAxes[0];
    for (const y of grid.ticks) parts.push(line(plot.left, y, plot.left + plot.width, y, '#e0e0e0'));
    for (const x of p.inputAxis.ticks) {
      parts.push(line(x, plot.top, x, plot.top + plot.height, '#e0e0e0'));
      parts.push(line(x, plot.top + plot.height, x, plot.top + plot.height + 4, '#000000'));
    }
    parts.push(element('rect', { x: plot.left, y: plot.top, width: plot.width, height: plot.height,
      fill: 'none', stroke: '#000000', class: 'plot-area' }));
    for (const t of p.inputAxis.labels) parts.push(text(t));
    parts.push(text(p.inputAxis.title));
    p.valueAxes.forEach((axis, a) => {
      if (!axis.shown) return;
      const x = a === 0 ? plot.left : plot.left + plot.width;
      for (const y of axis.ticks) parts.push(line(x, y, a === 0 ? x - 4 : x + 4, y, '#000000'));
      for (const t of axis.labels) parts.push(text(t));
      parts.push(text(axis.title, { transform: 'rotate(-90 ' + axis.title.x + ' ' + axis.title.baseline + ')' }));
    });
    const bottom = plot.top + plot.height;
    if (p.parityForward !== null) {
      parts.push(line(p.parityForward, plot.top, p.parityForward, bottom, '#8b0000',
        { 'stroke-dasharray': '6 3 1 3', class: 'parity-forward' }));
    }
    for (const l of p.lines) {
      parts.push(element('path', { d: l.path, stroke: l.colour, fill: 'none', 'stroke-width': 1.5,
        class: 'chart-line', 'data-name': l.name }));
    }
    if (p.marker !== null) parts.push(line(p.marker, plot.top, p.marker, bottom, '#000000', { class: 'marker' }));
    for (const c of p.crossings) parts.push(element('circle', { cx: c[0], cy: c[1], r: 4, fill: '#000000' }));
    for (const t of p.labels) {
      parts.push(element('rect', { x: t.box.left, y: t.box.top, width: t.box.width, height: t.box.height,
        fill: '#ffffff' }));
      parts.push(text(t, { class: 'plot-label' }));
    }
    for (const entry of p.legend) {
      const s = entry.swatch;
      const middle = s.top + s.height / 2;
      if (entry.symbol === 'crossing') {
        parts.push(element('circle', { cx: s.left + s.width / 2, cy: middle, r: 4, fill: entry.colour }));
      } else {
        parts.push(line(s.left, middle, s.left + s.width, middle, entry.colour,
          entry.symbol === 'parity' ? { 'stroke-dasharray': '6 3 1 3' }
            : { 'stroke-width': entry.symbol === 'line' ? 2 : 1 }));
      }
      parts.push(text(entry.text));
    }
    svg.replaceChildren(...parts);
  }

  function drawTable() {
    if (!chart || tableBox.hidden) return;
    const t = chart.table();
    const head = document.createElement('tr');
    for (const h of t.headers) {
      const th = document.createElement('th');
      th.scope = 'col';
      th.textContent = h;
      head.append(th);
    }
    const rows = t.rows.map((cells) => {
      const tr = document.createElement('tr');
      for (const cell of cells) {
        const td = document.createElement('td');
        td.textContent = cell;
        tr.append(td);
      }
      return tr;
    });
    const thead = document.createElement('thead');
    thead.append(head);
    const tbody = document.createElement('tbody');
    tbody.append(...rows);
    byId('tblValues').replaceChildren(thead, tbody);
  }

  function drawList(names, index) {
    const same = list.options.length === names.length && names.every((n, i) => list.options[i].text === n);
    if (!same) list.replaceChildren(...names.map((n) => new Option(n, n)));
    list.selectedIndex = index;
  }

  // What changed, or everything when the window has just opened.
  function draw(changes) {
    if (!chart || frame.hidden) return;
    const s = chart.state();
    if (changes & bits.parameterNames) drawList(s.parameterNames, s.parameterIndex);
    if (changes & bits.rangeTexts) {
      low.value = s.rangeLow;
      high.value = s.rangeHigh;
    }
    if (changes & bits.message) byId('lblChartMessage').textContent = s.message;
    if (changes & bits.data) {
      byId('rangeOf').textContent = s.rangeOf;
      byId('lblChartText').textContent = s.textAlternative;
      drawPicture();
      drawTable();
    }
    if (changes & bits.pointer) byId('lblPointer').textContent = s.pointer;
    if (changes & bits.parityText) {
      byId('lblParity').textContent = s.parity;
      // Said once the panel has rested, and only when it tells something new.
      clearTimeout(parityTimer);
      if (chart.parityWaiting()) {
        parityTimer = setTimeout(() => {
          if (chart) shell.announce([chart.parityToSay()].filter((said) => said !== ''));
        }, Module.PageChart.paritySettleMs());
      }
    }
  }

  function follow() {
    if (chart && !frame.hidden) draw(chart.takeChanges());
  }
  shell.afterEvent.push(follow);

  // An event of the chart alone: the main window is not touched.
  function chartEvent(action) {
    if (!chart) return;
    action();
    draw(chart.takeChanges());
  }

  // --- Events ----------------------------------------------------------------

  list.addEventListener('change', () => chartEvent(() => chart.chooseParameter(list.selectedIndex)));

  // The range is read once a box is left or Enter is pressed in it.
  function editRange() {
    chartEvent(() => chart.editRange(low.value, high.value));
  }
  for (const box of [low, high]) {
    box.addEventListener('change', editRange);
    box.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' && !e.repeat) editRange();
    });
  }
  byId('cmdDefaultRange').addEventListener('click', () => chartEvent(() => chart.useDefaultRange()));

  showTable.addEventListener('change', () => {
    tableBox.hidden = !showTable.checked;
    plotBox.hidden = showTable.checked;
    if (showTable.checked) {
      drawTable();
    } else {
      measure();
      drawPicture();
    }
  });

  // A point of the plot in the picture's own pixels.
  function pictureAt(e) {
    const r = svg.getBoundingClientRect();
    return picture ? [(e.clientX - r.left) * picture.width / r.width, (e.clientY - r.top) * picture.height / r.height]
      : null;
  }
  svg.addEventListener('mousemove', (e) => {
    const at = pictureAt(e);
    if (at) chartEvent(() => chart.hoverAt(at[0], at[1]));
  });
  // A press on the plot leaves the focus where it is, as in the window.
  svg.addEventListener('mousedown', (e) => e.preventDefault());
  svg.addEventListener('click', (e) => {
    const at = pictureAt(e);
    if (!at || e.button !== 0 || shell.messageOpen()) return;
    const kept = document.activeElement;
    shell.forward(() => chart.clickAt(at[0], at[1]));
    // The chart keeps the focus it had; the main window's moves were its own.
    if (frame.contains(kept) && !shell.messageOpen()) kept.focus();
  });

  // --- Print and Save Image ---------------------------------------------------

  byId('cmdPrint').addEventListener('click', () => {
    document.body.classList.add('printing-chart');
    window.print();
    document.body.classList.remove('printing-chart');
  });

  function showSaveChoice(open) {
    saveChoice.hidden = !open;
    saveButton.setAttribute('aria-expanded', open ? 'true' : 'false');
    if (open) byId('mnuSavePng').focus();
  }
  saveButton.addEventListener('click', () => showSaveChoice(saveChoice.hidden));
  saveChoice.addEventListener('keydown', (e) => {
    const entries = [byId('mnuSavePng'), byId('mnuSaveSvg')];
    const at = entries.indexOf(document.activeElement);
    if (e.key === 'ArrowDown' || e.key === 'ArrowUp') entries[(at + 1) % 2].focus();
    else if (e.key === 'Escape') {
      showSaveChoice(false);
      saveButton.focus();
    } else return;
    e.preventDefault();
  });
  document.addEventListener('mousedown', (e) => {
    if (!e.target.closest('.save-image')) showSaveChoice(false);
  });

  function download(blob, ending) {
    const url = URL.createObjectURL(blob);
    const a = document.createElement('a');
    a.href = url;
    a.download = Module.PageChart.imageName() + ending;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  function svgBlob() {
    return new Blob(['<?xml version="1.0" encoding="UTF-8"?>\n', new XMLSerializer().serializeToString(svg)],
      { type: 'image/svg+xml' });
  }

  byId('mnuSaveSvg').addEventListener('click', () => {
    showSaveChoice(false);
    saveButton.focus();
    if (picture) download(svgBlob(), '.svg');
  });

  // The PNG is the SVG drawn on a canvas, at the screen's pixel density.
  byId('mnuSavePng').addEventListener('click', () => {
    showSaveChoice(false);
    saveButton.focus();
    if (!picture) return;
    const scale = Math.max(1, window.devicePixelRatio || 1);
    const image = new Image();
    const url = URL.createObjectURL(svgBlob());
    image.addEventListener('load', () => {
      const canvas = document.createElement('canvas');
      canvas.width = Math.round(picture.width * scale);
      canvas.height = Math.round(picture.height * scale);
      const context = canvas.getContext('2d');
      context.scale(scale, scale);
      context.drawImage(image, 0, 0, picture.width, picture.height);
      URL.revokeObjectURL(url);
      canvas.toBlob((png) => {
        if (png) download(png, '.png');
      }, 'image/png');
    });
    image.src = url;
  });

  // --- Opening and closing -------------------------------------------------------

  new ResizeObserver(() => {
    if (!chart || frame.hidden || plotBox.hidden) return;
    measure();
    drawPicture();
  }).observe(plotBox);

  byId('mnuChart').addEventListener('click', () => {
    shell.closeMenus();
    const page = shell.page();
    if (!page) return;
    if (!chart) {
      chart = new Module.PageChart(page);
      bits = Module.PageChart.changes();
    }
    frame.hidden = false;
    measure();
    chart.takeChanges();
    draw(~0);
    list.focus();
  });
  byId('cmdCloseChart').addEventListener('click', () => {
    frame.hidden = true;
    clearTimeout(parityTimer);
  });
  shell.onExit.push(() => {
    clearTimeout(parityTimer);
    if (chart) chart.delete();
    chart = null;
  });
})();
