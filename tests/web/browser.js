// Starts Debian's Chromium for the browser tests through playwright-core: headless, WebGL 2 on
// SwiftShader (the machine has no GPU), nothing fetched from the network, a fresh profile every time
// unless a test keeps one to see what survives a restart.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { chromium } = require('playwright-core');

// The first Chromium on PATH; RINGFALL_CHROMIUM overrides.
function findChromium() {
  if (process.env.RINGFALL_CHROMIUM) return process.env.RINGFALL_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch {}
    }
  }
  throw new Error('no chromium on PATH (scripts/setup installs it)');
}

function chromiumFlags() {
  const flags = [
    '--use-gl=swiftshader',
    '--enable-unsafe-swiftshader',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-default-apps',
    // As a first visit on a phone: sound waits for the player's first tap.
    '--autoplay-policy=user-gesture-required',
  ];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  return flags;
}

function freshProfile() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'ringfall-chromium-'));
}

// A browser context on its own profile. `options` are playwright's context options (viewport,
// deviceScaleFactor, hasTouch, ...); `profile` reuses a profile folder, which the caller then removes.
async function launch(options = {}, profile = null) {
  const dir = profile || freshProfile();
  const context = await chromium.launchPersistentContext(dir, {
    executablePath: findChromium(),
    headless: true,
    args: chromiumFlags(),
    viewport: { width: 450, height: 800 },
    ...options,
  });
  // A loaded machine runs SwiftShader slowly: waits fail after a minute, not playwright's half minute.
  context.setDefaultTimeout(60000);
  const page = context.pages()[0] || (await context.newPage());
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  return {
    context,
    page,
    errors,
    profile: dir,
    async close({ keepProfile = false } = {}) {
      await context.close();
      if (!keepProfile) fs.rmSync(dir, { recursive: true, force: true });
    },
  };
}

// Opens the game and waits until it has run `frames` frames.
async function openGame(page, url, frames = 10) {
  await page.goto(url);
  await waitForFrames(page, frames);
}

// Waits for the game's frames, not for wall time, so a busy machine only makes a test slower.
async function waitForFrames(page, frames) {
  await page.waitForFunction((n) => window.ringfallFrames >= n, frames);
}

// Waits until the game has run `count` more frames than it had now.
async function nextFrames(page, count = 3) {
  await waitForFrames(page, (await page.evaluate(() => window.ringfallFrames)) + count);
}

// Waits until the loading cover the game removes has faded out.
async function coverGone(page) {
  await page.waitForFunction(() => getComputedStyle(document.getElementById('cover')).opacity === '0');
}

const stats = (page) => page.evaluate(() => window.ringfallStats());

// A first visit of the day opens with the daily bonus over the game; it is closed as a player would,
// with Backspace, and the test goes on once its closing has ended.
async function closeDailyBonus(page) {
  const open = () =>
    page.evaluate(() =>
      window.ringfallTrace()
        .filter((line) => line.kind === 'ui' && line.screen === 'dialogDailyBonus')
        .map((line) => line.open)
        .pop(),
    );
  if (!(await open())) return;
  await page.keyboard.press('Backspace');
  await page.waitForFunction(
    () =>
      window.ringfallTrace()
        .filter((line) => line.kind === 'ui' && line.screen === 'dialogDailyBonus')
        .pop().open === false,
    null,
    { polling: 100 },
  );
  await nextFrames(page, 60); // the shade behind it fades out after the dialog's own closing
}

module.exports = {
  launch,
  openGame,
  waitForFrames,
  nextFrames,
  coverGone,
  closeDailyBonus,
  stats,
  findChromium,
  chromiumFlags,
};

// The address of the served web build; tests/web/run sets it.
function gameUrl(query = '') {
  const base = process.env.RINGFALL_URL;
  if (!base) throw new Error('RINGFALL_URL is not set: run the browser tests through tests/web/run');
  return new URL('index.html' + query, base).href;
}

module.exports.gameUrl = gameUrl;
