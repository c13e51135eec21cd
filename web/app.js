// The page: loads the game (the desktop's own rules, built to WebAssembly) and its word lists,
// draws the view the game produces after each event and forwards the player's events to it.
// Every rule, text and name shown comes from the game; the page only lays them out.

import { Store, bytesToText, textToBytes } from './store.js';

const FILES_FOLDER = '/gridlark/files';
const GRID = 20;

// The few texts of the page itself, which the game has no use for.
const PAGE_TEXTS = {
  En: {
    commands: 'Commands',
    badLink: 'This address names no puzzle: the last puzzle stays.',
    damaged: 'Some of what this browser kept of your games was damaged and is ignored.',
    notKept: 'This browser does not keep your games: progress will be lost when the page closes.',
    noModule: 'The game could not be loaded. Try again later.',
    boardHelp: 'Arrows move, letters choose a word, Enter places it, Tab chooses the next word. Escape then Tab leaves the board.',
    link: 'Link to this puzzle',
    copy: 'Copied:',
  },
  Fr: {
    commands: 'Commandes',
    badLink: 'Cette adresse ne désigne aucune grille : la dernière grille reste.',
    damaged: 'Une partie de ce que ce navigateur gardait de vos parties était abîmée et est ignorée.',
    notKept: 'Ce navigateur ne garde pas vos parties : la progression sera perdue à la fermeture de la page.',
    noModule: 'Le jeu n’a pas pu être chargé. Réessayez plus tard.',
    boardHelp: 'Les flèches déplacent, les lettres choisissent un mot, Entrée le place, Tab choisit le mot suivant. Échap puis Tab quitte la grille.',
    link: 'Lien vers cette grille',
    copy: 'Copié :',
  },
};

// The commands the page shows, in its groups, by the names the binding knows them.
const COMMAND_GROUPS = [
  ['new', 'daily', 'pause', 'copyResult'],
  ['undo', 'redo', 'erase'],
  ['check', 'reveal'],
  ['easy', 'medium', 'hard'],
  ['french', 'english'],
];
const CHOICES = new Set(['easy', 'medium', 'hard', 'french', 'english']);

const $ = (id) => document.getElementById(id);

function localToday() {
  const now = new Date();
  return { year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate() };
}

function storageOrNull() {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

class Page {
  constructor(module) {
    this.module = module;
    this.FS = module.FS;
    this.store = new Store(storageOrNull());
    this.shown = { renewals: -1 };
    this.releaseTab = false;
    this.cellElements = [];
    this.listSignature = '';
    this.commandSignature = '';
    this.newsTimer = 0;

    this.FS.mkdirTree(FILES_FOLDER);
    this.keptNames = [];
    const names = module.WebGame.keptFileNames();
    for (let i = 0; i < names.length; ++i) this.keptNames.push(names[i]);
    for (const name of this.keptNames) {
      const text = this.store.files[name];
      const bytes = typeof text === 'string' ? textToBytes(text) : null;
      if (bytes) this.FS.writeFile(`${FILES_FOLDER}/${name}`, bytes);
    }

    const language = (navigator.language || 'en').toLowerCase().startsWith('fr') ? 'Fr' : 'En';
    const seed = crypto.getRandomValues(new Uint32Array(1))[0];
    this.game = new module.WebGame(language, seed, location.origin + location.pathname);
    this.setToday();
    this.buildBoard();
    this.bindEvents();
  }

  // --- Start and links -------------------------------------------------------------------

  // The puzzle the address names; else, on a first visit, today's puzzle; else the last
  // puzzle with the progress on it.
  start() {
    const firstVisit = !this.store.files['entre.txt'];
    this.game.load();
    if (!this.openFromHash(location.hash)) {
      if (firstVisit) this.game.openToday(this.game.view().language);
      else this.game.restoreLast();
    }
    this.update();
    if (this.store.damaged) this.tell(this.pageText('damaged'));
    if (!this.store.storage) this.tell(this.pageText('notKept'));
  }

  // Opens the puzzle the address's fragment names; false when it names none (a bad one is
  // told, and the puzzle in play stays).
  openFromHash(hash) {
    if (!hash || hash === '#') return false;
    const linked = this.module.WebGame.readLink(decodeURIComponent(hash));
    if (!linked) {
      this.tell(this.pageText('badLink'));
      return false;
    }
    this.setToday();
    if (linked.number) return this.openNumber(linked.number, linked.language);
    const today = localToday();
    if (linked.year === today.year && linked.month === today.month && linked.day === today.day) {
      this.game.openToday(linked.language);
      return true;
    }
    const number = this.game.dayNumber(linked.year, linked.month, linked.day, linked.language);
    return number > 0 && this.openNumber(number, linked.language);
  }

  openNumber(number, language) {
    const kept = this.store.puzzle(`${number}-${language}`);
    return this.game.openNumber(number, language, kept ? kept.puzzle : '', kept ? kept.progress : '');
  }

  setToday() {
    const today = localToday();
    this.game.setToday(today.year, today.month, today.day);
  }

  // --- Events ---------------------------------------------------------------------------

  bindEvents() {
    const board = $('board');
    board.addEventListener('click', (event) => {
      const cell = event.target.closest('[data-x]');
      if (!cell) return;
      this.game.pressCell(Number(cell.dataset.x), Number(cell.dataset.y));
      this.update({ focusBoard: true });
    });
    board.addEventListener('keydown', (event) => this.boardKey(event));
    document.addEventListener('keydown', (event) => this.shortcut(event));

    $('words').addEventListener('click', (event) => {
      const button = event.target.closest('button[data-label]');
      if (!button) return;
      const label = Number(button.dataset.label);
      // A second press on the chosen word places it, as a double-click does on the desktop.
      if (button.getAttribute('aria-pressed') === 'true') this.game.placeWord(label);
      else this.game.chooseWord(label);
      this.update();
    });

    $('commands').addEventListener('click', (event) => {
      const button = event.target.closest('button[data-command]');
      if (button) this.run(button.dataset.command);
    });

    $('open-number').addEventListener('submit', (event) => {
      event.preventDefault();
      const text = $('number-input').value.trim();
      const number = /^[0-9]{1,9}$/.test(text) ? Number(text) : 0;
      if (number < 1) {
        this.tell(this.shown.texts.openNumberPrompt);
        return;
      }
      this.openNumber(number, this.shown.language);
      this.update();
    });

    window.addEventListener('hashchange', () => {
      if (this.currentFragment() === location.hash) return;
      this.openFromHash(location.hash);
      this.update();
    });
    document.addEventListener('visibilitychange', () => {
      this.game.setHidden(document.hidden);
      this.showClock();
    });
    setInterval(() => {
      this.setToday();
      this.showClock();
    }, 1000);
  }

  run(command) {
    this.setToday();
    this.game.command(command);
    this.update();
  }

  boardKey(event) {
    if (event.altKey || event.metaKey) return;
    let key = null;
    if (event.ctrlKey) {
      const jumps = {
        ArrowRight: 'NextAcrossRun', ArrowLeft: 'PreviousAcrossRun', ArrowDown: 'NextDownRun',
        ArrowUp: 'PreviousDownRun', j: 'NextRunWithEmptyCells', J: 'NextRunWithEmptyCells',
      };
      key = jumps[event.key] || null;
      if (!key) return;  // the commands' shortcuts
    } else if (event.key === 'Tab') {
      if (this.releaseTab) {
        this.releaseTab = false;
        return;  // Escape then Tab leaves the board
      }
      key = event.shiftKey ? 'BackTab' : 'Tab';
    } else if (['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Enter', 'Backspace', 'Delete', 'Escape']
      .includes(event.key)) {
      key = event.key;
    }
    if (key) {
      event.preventDefault();
      event.stopPropagation();
      this.releaseTab = key === 'Escape';
      this.game.pressKey(key);
      this.update({ focusBoard: true });
      return;
    }
    this.releaseTab = false;
    const letter = event.key.length === 1 ? event.key.toUpperCase() : '';
    if (letter.length === 1 && /\p{L}/u.test(letter) && letter.charCodeAt(0) < 0x100 && !event.ctrlKey) {
      event.preventDefault();
      event.stopPropagation();
      this.game.typeLetter(letter);
      this.update({ focusBoard: true });
    }
  }

  // The commands' shortcuts as the game names them ("Ctrl+Z", "Ctrl+Shift+Z; Ctrl+Y").
  shortcut(event) {
    if (event.target.closest && event.target.closest('input, textarea')) return;
    const pressed = `${event.ctrlKey ? 'Ctrl+' : ''}${event.shiftKey ? 'Shift+' : ''}${
      event.key.length === 1 ? event.key.toUpperCase() : event.key}`;
    for (const entry of this.shown.menu || []) {
      if (!entry.shortcut) continue;
      if (entry.shortcut.split('; ').includes(pressed)) {
        event.preventDefault();
        if (entry.enabled) this.run(entry.command);
        return;
      }
    }
  }

  // --- Drawing the view -------------------------------------------------------------------

  buildBoard() {
    const board = $('board');
    for (let y = 1; y <= GRID; ++y) {
      const row = document.createElement('div');
      row.setAttribute('role', 'row');
      row.className = 'row';
      for (let x = 1; x <= GRID; ++x) {
        const cell = document.createElement('div');
        cell.setAttribute('role', 'gridcell');
        cell.className = 'cell free';
        cell.dataset.x = x;
        cell.dataset.y = y;
        cell.tabIndex = x === 1 && y === 1 ? 0 : -1;
        row.appendChild(cell);
        this.cellElements.push(cell);
      }
      board.appendChild(row);
    }
  }

  update({ focusBoard = false } = {}) {
    const view = this.game.view();
    const last = this.shown;
    const renewed = view.renewals !== last.renewals;
    this.shown = view;
    const texts = PAGE_TEXTS[view.language] || PAGE_TEXTS.En;

    document.documentElement.lang = view.language === 'Fr' ? 'fr' : 'en';
    document.title = view.puzzleLabel ? `${view.caption.trim()} · ${view.puzzleLabel}` : view.caption.trim();
    $('title').textContent = view.caption.trim();
    $('puzzle-name').textContent = view.dailyCaption || view.puzzleLabel;
    $('level').textContent = view.levelCaption;
    $('clock').textContent = view.clock;
    $('hints').textContent = view.hintsCaption;
    $('across-run').textContent = view.acrossRun;
    $('down-run').textContent = view.downRun;
    $('commands').setAttribute('aria-label', texts.commands);
    $('number-label').textContent = view.texts.openNumberPrompt;
    $('number-open').textContent = view.texts.openNumber;

    this.drawBoard(view, texts, focusBoard);
    this.drawWords(view);
    this.drawCommands(view);
    this.drawSolved(view);
    this.drawRecord(view);

    const paused = $('paused');
    paused.hidden = !view.paused;
    paused.textContent = view.pausedCaption;
    document.body.classList.toggle('is-paused', view.paused);

    const link = $('puzzle-link');
    link.textContent = view.link ? `${texts.link}: ${view.link}` : '';
    link.href = view.link || '';
    const fragment = this.currentFragment();
    if (fragment && location.hash !== fragment) history.replaceState(null, '', fragment);

    // News, what a screen reader is told, and Copy result's text: only what is new since the
    // last view of the same game.
    if (!renewed && view.newsCount !== last.newsCount && view.newsText) this.showNews(view.newsText);
    if (!renewed && view.announcements !== last.announcements && view.announcement) this.announce(view.announcement);
    for (let i = 0; i < view.messages.length; ++i) this.tell(view.messages[i]);
    if (!renewed && view.clipboardCount !== last.clipboardCount) this.copy(view.clipboardText);

    this.keep(view);
    if (view.inPlay && !document.body.dataset.ready) {
      document.body.dataset.ready = '1';
      $('loading').hidden = true;
      performance.mark('gridlark-playable');
    }
  }

  currentFragment() {
    const link = this.shown.link || '';
    const hash = link.indexOf('#');
    return hash >= 0 ? link.slice(hash) : '';
  }

  drawBoard(view, texts, focusBoard) {
    const board = $('board');
    board.setAttribute('aria-label', view.boardName);
    board.setAttribute('aria-description', texts.boardHelp);
    const names = view.names.split('\n');
    const kinds = { '#': 'block', L: 'letter', '.': 'free' };
    const selected = view.selectedX > 0 ? (view.selectedY - 1) * GRID + (view.selectedX - 1) : -1;
    let focusable = selected;
    for (let i = 0; i < GRID * GRID; ++i) {
      const element = this.cellElements[i];
      const kind = kinds[view.kinds[i]];
      if (focusable < 0 && kind !== 'block') focusable = i;
      const className = `cell ${kind}${view.wrong[i] === '1' ? ' wrong' : ''}${view.runs[i] === '1' ? ' run' : ''}${
        i === selected ? ' selected' : ''}`;
      if (element.className !== className) element.className = className;
      const letter = view.letters[i] === ' ' ? '' : view.letters[i];
      if (element.textContent !== letter) element.textContent = letter;
      if (element.getAttribute('aria-label') !== names[i]) element.setAttribute('aria-label', names[i]);
      const isSelected = i === selected ? 'true' : 'false';
      if (element.getAttribute('aria-selected') !== isSelected) element.setAttribute('aria-selected', isSelected);
    }
    if (focusable < 0) focusable = 0;
    this.cellElements.forEach((element, i) => { element.tabIndex = i === focusable ? 0 : -1; });
    if (focusBoard || board.contains(document.activeElement)) this.cellElements[focusable].focus({ preventScroll: true });
  }

  drawWords(view) {
    const list = $('words');
    list.setAttribute('aria-label', view.wordListName);
    $('list-title').textContent = view.wordListName;
    const labels = [];
    for (let i = 0; i < view.labels.length; ++i) labels.push(view.labels[i]);
    const signature = labels.map((label) => (label.heading ? `#${label.index}` : `${label.index}:${label.text}`)).join(',');
    if (signature !== this.listSignature) {
      this.listSignature = signature;
      list.replaceChildren();
      let group = null;
      for (const label of labels) {
        if (label.heading || !group) {
          const item = document.createElement('li');
          item.className = 'group';
          const heading = document.createElement('h3');
          heading.className = 'heading';
          heading.dataset.heading = label.index;
          group = document.createElement('ul');
          group.className = 'group-words';
          item.append(heading, group);
          list.appendChild(item);
          if (label.heading) continue;
        }
        const item = document.createElement('li');
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'word';
        button.dataset.label = label.index;
        button.tabIndex = -1;  // the keyboard chooses words from the board, with letters and Tab
        item.appendChild(button);
        group.appendChild(item);
      }
    }
    for (const label of labels) {
      if (label.heading) {
        const heading = list.querySelector(`[data-heading="${label.index}"]`);
        if (heading && heading.textContent !== label.text) heading.textContent = label.text;
        if (heading) heading.setAttribute('aria-label', label.name);
        continue;
      }
      const button = list.querySelector(`[data-label="${label.index}"]`);
      if (!button) continue;
      if (button.textContent !== label.text) button.textContent = label.text;
      button.setAttribute('aria-label', label.name);
      button.setAttribute('aria-pressed', label.chosen ? 'true' : 'false');
      button.classList.toggle('placed', label.struck);
    }
  }

  drawCommands(view) {
    const nav = $('commands');
    const entries = new Map();
    for (let i = 0; i < view.menu.length; ++i) entries.set(view.menu[i].command, view.menu[i]);
    const signature = COMMAND_GROUPS.flat().map((name) => entries.get(name)?.caption ?? '').join('|');
    if (signature !== this.commandSignature) {
      this.commandSignature = signature;
      nav.replaceChildren();
      COMMAND_GROUPS.forEach((names) => {
        const group = document.createElement('div');
        group.className = 'command-group';
        group.setAttribute('role', 'group');
        const title = view.menuTitles[entries.get(names[0])?.group ?? 0] || '';
        group.setAttribute('aria-label', title);
        for (const name of names) {
          const entry = entries.get(name);
          if (!entry) continue;
          const button = document.createElement('button');
          button.type = 'button';
          button.dataset.command = name;
          button.textContent = entry.caption;
          if (entry.shortcut) button.setAttribute('aria-keyshortcuts', entry.shortcut.split('; ').join(' ').replaceAll('Ctrl', 'Control'));
          group.appendChild(button);
        }
        nav.appendChild(group);
      });
    }
    for (const button of nav.querySelectorAll('button[data-command]')) {
      const entry = entries.get(button.dataset.command);
      if (!entry) continue;
      button.disabled = !entry.enabled;
      if (CHOICES.has(button.dataset.command)) button.setAttribute('aria-pressed', entry.checked ? 'true' : 'false');
      if (entry.shortcut) button.title = entry.shortcut;
    }
  }

  drawSolved(view) {
    const panel = $('solved');
    const lines = [];
    for (let i = 0; i < view.solvedLines.length; ++i) lines.push(view.solvedLines[i]);
    panel.hidden = lines.length === 0;
    $('solved-title').textContent = lines[0] || '';
    const list = $('solved-lines');
    const wanted = lines.slice(1);
    if ([...list.children].map((item) => item.textContent).join('\n') !== wanted.join('\n')) {
      list.replaceChildren(...wanted.map((line) => {
        const item = document.createElement('li');
        item.textContent = line;
        return item;
      }));
    }
  }

  drawRecord(view) {
    const record = this.game.record();
    $('record').textContent = `${view.texts.currentStreak}${record.currentStreak} · ${view.texts.longestStreak}${record.longestStreak}`;
  }

  showClock() {
    const clock = this.game.clockTick();
    if ($('clock').textContent !== clock) $('clock').textContent = clock;
  }

  showNews(text) {
    const news = $('news');
    news.textContent = text;
    news.classList.add('fresh');
    clearTimeout(this.newsTimer);
    this.newsTimer = setTimeout(() => news.classList.remove('fresh'), 6000);
  }

  // Tells a screen reader, even when the text is the last one again.
  announce(text) {
    const live = $('live');
    live.textContent = '';
    requestAnimationFrame(() => { live.textContent = text; });
  }

  tell(text) {
    this.showNews(text);
    this.announce(text);
  }

  pageText(name) {
    return (PAGE_TEXTS[this.shown.language] || PAGE_TEXTS.En)[name];
  }

  async copy(text) {
    try {
      await navigator.clipboard.writeText(text);
    } catch {
      const area = document.createElement('textarea');
      area.value = text;
      area.setAttribute('readonly', '');
      area.className = 'visually-hidden';
      document.body.appendChild(area);
      area.select();
      try { document.execCommand('copy'); } catch { /* the text stays shown below */ }
      area.remove();
    }
    const shared = document.getElementById('shared') || document.createElement('pre');
    shared.id = 'shared';
    shared.className = 'shared';
    shared.textContent = text;
    $('solved').appendChild(shared);
  }

  // Mirrors the game's files and the puzzle in play into the store.
  keep(view) {
    for (const name of this.keptNames) {
      const path = `${FILES_FOLDER}/${name}`;
      if (this.FS.analyzePath(path).exists) this.store.files[name] = bytesToText(this.FS.readFile(path));
      else delete this.store.files[name];
    }
    if (view.puzzleKey && this.store.files['entre.txt'] && this.store.files['gridlark-progress.txt'] !== undefined) {
      this.store.keepPuzzle(view.puzzleKey, this.store.files['entre.txt'], this.store.files['gridlark-progress.txt']);
    }
    this.store.save();
  }
}

async function boot() {
  try {
    const module = await window.createGridlark();
    const page = new Page(module);
    page.start();
    window.gridlark = page;  // for the tests and the curious
  } catch (error) {
    const language = (navigator.language || 'en').toLowerCase().startsWith('fr') ? 'Fr' : 'En';
    $('loading').textContent = PAGE_TEXTS[language].noModule;
    console.error(error);
  }
}

boot();
