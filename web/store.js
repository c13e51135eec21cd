// What the page keeps between visits, in localStorage under one versioned key: the game's own
// files (settings, last puzzle and its progress, the days' puzzles, the player's record), and
// each puzzle played with the progress on it, so that a link to it brings the board back.
// A damaged or unreadable entry is dropped and play goes on without it; storage that cannot
// be written (private browsing, a full quota) only means nothing is remembered.

export const STORAGE_KEY = 'gridlark.v1';
const VERSION = 1;
// The puzzles kept besides the last one: the ones played longest ago go first.
const MOST_PUZZLES = 100;

// Bytes as a string of the code points 0 to 255, and back; null for a string that holds a
// larger code point.
export function bytesToText(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x2000) text += String.fromCharCode(...bytes.subarray(i, i + 0x2000));
  return text;
}
export function textToBytes(text) {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) {
    const code = text.charCodeAt(i);
    if (code > 0xff) return null;
    bytes[i] = code;
  }
  return bytes;
}

function isPlainObject(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

export class Store {
  // `storage` is localStorage, or anything with its getItem and setItem; null for none.
  constructor(storage) {
    this.storage = storage;
    this.damaged = false;
    this.files = {};
    this.puzzles = {};
    this.read();
  }

  read() {
    let raw = null;
    try {
      raw = this.storage ? this.storage.getItem(STORAGE_KEY) : null;
    } catch {
      return;
    }
    if (raw === null) return;
    let kept;
    try {
      kept = JSON.parse(raw);
    } catch {
      this.damaged = true;
      return;
    }
    if (!isPlainObject(kept) || kept.version !== VERSION) {
      this.damaged = true;
      return;
    }
    if (isPlainObject(kept.files)) {
      for (const [name, text] of Object.entries(kept.files)) {
        if (typeof text === 'string' && textToBytes(text) !== null) this.files[name] = text;
        else this.damaged = true;
      }
    }
    if (isPlainObject(kept.puzzles)) {
      for (const [key, entry] of Object.entries(kept.puzzles)) {
        if (isPlainObject(entry) && typeof entry.puzzle === 'string' && typeof entry.progress === 'string' &&
            Number.isFinite(entry.at)) {
          this.puzzles[key] = { puzzle: entry.puzzle, progress: entry.progress, at: entry.at };
        } else {
          this.damaged = true;
        }
      }
    }
  }

  // The puzzle's file and progress kept under its key, or null.
  puzzle(key) {
    return Object.hasOwn(this.puzzles, key) ? this.puzzles[key] : null;
  }

  keepPuzzle(key, puzzle, progress) {
    this.puzzles[key] = { puzzle, progress, at: Date.now() };
    const keys = Object.keys(this.puzzles);
    if (keys.length > MOST_PUZZLES) {
      keys.sort((a, b) => this.puzzles[a].at - this.puzzles[b].at);
      for (const old of keys.slice(0, keys.length - MOST_PUZZLES)) delete this.puzzles[old];
    }
  }

  // Writes everything back; false when the storage would not take it even without the
  // oldest half of the puzzles.
  save() {
    if (!this.storage) return false;
    for (let attempt = 0; attempt < 2; ++attempt) {
      try {
        this.storage.setItem(STORAGE_KEY, JSON.stringify({ version: VERSION, files: this.files, puzzles: this.puzzles }));
        return true;
      } catch {
        const keys = Object.keys(this.puzzles).sort((a, b) => this.puzzles[a].at - this.puzzles[b].at);
        for (const old of keys.slice(0, Math.ceil(keys.length / 2))) delete this.puzzles[old];
      }
    }
    return false;
  }
}
