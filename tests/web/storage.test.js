// What the game stores lives in localStorage: it survives a reload and a restart of the browser, the
// first-launch analytics come once per installation, the game writes at most once per frame and only
// when something changed, and damaged settings are kept aside instead of lost.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const zlib = require('node:zlib');
const { launch, openGame, waitForFrames, stats, gameUrl } = require('./browser.js');

const KEY = 'ringfall-settings';
const FIRST_ENTER = /\ni GameController_FirstEnterGame=1\n/;

// Opens the game with its trace and waits until its first run has started.
async function openAndStart(page, frames = 20) {
  await openGame(page, gameUrl('?trace=1'), frames);
  await page.waitForFunction(() => window.ringfallTrace().some((line) => line.name === 'Messenger_StartGame'));
}

// The first-launch events the page's host received, as [title, name, value].
async function firstLaunchEvents(page) {
  const analytics = await page.evaluate(() => window.ringfallAnalytics);
  return analytics
    .filter((e) => e.title === 'Num' || e.title === 'PhoneQuality')
    .map((e) => [e.title, e.name, e.value]);
}

function assertFirstLaunch(events, what) {
  assert.equal(events.length, 2, `${what}: ${JSON.stringify(events)}`);
  assert.deepEqual(events[0], ['Num', 'login_successful', 'times'], what);
  assert.equal(events[1][0], 'PhoneQuality', what);
  assert.ok(['GoodPhone', 'MiddlePhone', 'BadPhone'].includes(events[1][1]), what);
  assert.equal(events[1][2], 'times', what);
}

const stored = (page, key = KEY) => page.evaluate((k) => localStorage.getItem(k), key);

// A save as the game writes it, of int entries: sorted lines, then the count and the CRC-32 of the rest.
function saveText(ints) {
  const lines = Object.keys(ints)
    .sort()
    .map((key) => `i ${key}=${ints[key]}\n`);
  const body = `ringfall-settings 1\n${lines.join('')}`;
  const crc = zlib.crc32(Buffer.from(body, 'latin1')).toString(16).padStart(8, '0');
  return `${body}end ${lines.length} ${crc}\n`;
}

// Puts `text` in the game's key from a page of the same site where the game is not running.
async function storeAside(page, text) {
  await page.goto(new URL('styles.css', gameUrl()).href);
  await page.evaluate(([k, v]) => localStorage.setItem(k, v), [KEY, text]);
}

const levelsStarted = async (page) =>
  (await page.evaluate(() => window.ringfallAnalytics))
    .filter((e) => e.name === 'Level_Start')
    .map((e) => e.value);

test('what the game stores survives a reload and a browser restart; first-launch events come once', async () => {
  const browser = await launch();
  const profile = browser.profile;
  let again = null;
  try {
    const { page } = browser;
    await openAndStart(page);
    assertFirstLaunch(await firstLaunchEvents(page), 'first launch');
    // The page received exactly what the game sent through its bridge.
    const sent = (await page.evaluate(() => window.ringfallTrace()))
      .filter((line) => line.kind === 'analytics')
      .map((line) => [line.title, line.name, line.value]);
    const received = (await page.evaluate(() => window.ringfallAnalytics)).map((e) => [e.title, e.name, e.value]);
    assert.deepEqual(received, sent);
    const saved = await stored(page);
    assert.match(saved, /^ringfall-settings 1\n/);
    assert.match(saved, FIRST_ENTER);

    await page.reload();
    await openAndStart(page);
    assert.deepEqual(await firstLaunchEvents(page), [], 'after a reload');
    assert.match(await stored(page), FIRST_ENTER);

    await browser.close({ keepProfile: true });
    again = await launch({}, profile);
    await openAndStart(again.page);
    assert.deepEqual(await firstLaunchEvents(again.page), [], 'after a restart');
    assert.match(await stored(again.page), FIRST_ENTER);
  } finally {
    if (again) await again.close();
    else await browser.close();
  }
});

test('the level stored by an earlier visit is the level the game plays, after a reload too', async () => {
  const browser = await launch();
  try {
    const { page } = browser;
    await storeAside(page, saveText({ GameController_FirstEnterGame: 1, PlayerPrefs_CurrLevel: 7 }));
    for (const visit of ['first visit', 'after a reload']) {
      if (visit !== 'first visit') await page.reload();
      await openAndStart(page);
      assert.deepEqual(await levelsStarted(page), ['7'], `${visit}: the level started`);
      assert.deepEqual(await firstLaunchEvents(page), [], `${visit}: not a first launch`);
      assert.match(await stored(page), /\ni PlayerPrefs_CurrLevel=7\n/, `${visit}: the level is kept`);
    }
  } finally {
    await browser.close();
  }
});

test('the game writes its settings at most once a frame, and not at all while nothing changes', async () => {
  const browser = await launch();
  try {
    const { page, context } = browser;
    // Counts display frames and notes the frame of every write of the game's key.
    await context.addInitScript((key) => {
      window.storageWrites = [];
      let frame = 0;
      const tick = () => {
        ++frame;
        requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
      const setItem = Storage.prototype.setItem;
      window.storageTexts = [];
      Storage.prototype.setItem = function (k, v) {
        if (k === key) {
          window.storageWrites.push(frame);
          window.storageTexts.push(v);
        }
        return setItem.call(this, k, v);
      };
    }, KEY);
    await openAndStart(page, 30);
    const early = await page.evaluate(() => window.storageWrites);
    assert.ok(early.length >= 1, 'the first launch is stored');
    assert.equal(new Set(early).size, early.length, `one write a frame at most: frames ${early}`);
    // The game goes on playing by itself (the ball bounces, may die, the play time is counted), so later
    // writes may come; each must be in a frame of its own and must change what is stored.
    await waitForFrames(page, (await stats(page)).frames + 60);
    const writes = await page.evaluate(() => window.storageWrites);
    assert.equal(new Set(writes).size, writes.length, `one write a frame at most: frames ${writes}`);
    const texts = await page.evaluate(() => window.storageTexts);
    for (let i = 1; i < texts.length; ++i) {
      assert.notEqual(texts[i], texts[i - 1], `write ${i} at frame ${writes[i]} changed nothing`);
    }
  } finally {
    await browser.close();
  }
});

test('damaged settings start the game from defaults without losing them', async () => {
  const cases = [
    { what: 'a save cut short', damage: (valid) => valid.slice(0, valid.length >> 1), keptAside: true },
    { what: 'text this store never writes', damage: () => '进度 12', keptAside: false },
  ];
  for (const c of cases) {
    const browser = await launch();
    try {
      const { page } = browser;
      const messages = [];
      page.on('console', (m) => messages.push(m.text()));
      await openAndStart(page);
      const damaged = c.damage(await stored(page));
      // Damage it where the game is not running, then start the game.
      await storeAside(page, damaged);
      await openAndStart(page);

      assertFirstLaunch(await firstLaunchEvents(page), `${c.what}: a fresh start`);
      assert.ok(messages.some((m) => m.includes('damaged')), `${c.what}: the game says so`);
      const keys = await page.evaluate(() => Object.keys(localStorage));
      const aside = keys.filter((k) => k.startsWith(KEY + '.damaged-'));
      if (c.keptAside) {
        assert.equal(aside.length, 1, c.what);
        assert.equal(await stored(page, aside[0]), damaged, `${c.what}: kept as it was`);
        assert.match(await stored(page), FIRST_ENTER, `${c.what}: saving goes on`);
      } else {
        assert.deepEqual(aside, [], c.what);
        await waitForFrames(page, (await stats(page)).frames + 30);
        assert.equal(await stored(page), damaged, `${c.what}: left alone`);
      }
    } finally {
      await browser.close();
    }
  }
});
