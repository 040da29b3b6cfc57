// The keyboard and the page's life in the browser: the turning keys turn the tower (the first turn of a
// run is announced), M switches the sound, a hidden tab pauses the game with its sound muted and the
// settings saved, and ?record=1 records the player's input as an input script.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, openGame, nextFrames, waitForFrames, gameUrl } = require('./browser.js');

const traced = (page, name) =>
  page.evaluate((n) => window.ringfallTrace().filter((line) => line.name === n || line.key === n).length, name);

// Opens the game with its trace and waits until its first run has started.
async function openAndStart(page, query = '') {
  await openGame(page, gameUrl('?trace=1' + query), 20);
  await page.waitForFunction(() => window.ringfallTrace().some((line) => line.name === 'Messenger_StartGame'));
}

// The page says it is hidden (or shown), as the browser does when the player switches tabs.
async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('the turning keys turn the tower and M switches the sound', async () => {
  const browser = await launch();
  try {
    const { page } = browser;
    await openAndStart(page);
    assert.equal(await traced(page, 'Messenger_TurnCylinder'), 0);
    await page.keyboard.down('ArrowLeft');
    await nextFrames(page, 10);
    await page.keyboard.up('ArrowLeft');
    await nextFrames(page);
    assert.equal(await traced(page, 'Messenger_TurnCylinder'), 1, 'the first turn of the run');
    await page.keyboard.press('KeyM');
    await nextFrames(page);
    const volumes = await page.evaluate(() =>
      window.ringfallTrace().filter((line) => line.key === 'PlayerPrefs_VolumeBg').map((line) => line.value),
    );
    assert.deepEqual(volumes, ['0']);
    assert.deepEqual(browser.errors, []);
  } finally {
    await browser.close();
  }
});

test('a hidden tab pauses the game, mutes it and saves; shown again it goes on', async () => {
  const browser = await launch();
  try {
    const { page } = browser;
    await openAndStart(page);
    await setHidden(page, true);
    const paused = await page.evaluate(() => window.ringfallPause());
    assert.deepEqual(paused, { paused: true, muted: true });
    const frames = await page.evaluate(() => window.ringfallFrames);
    assert.ok(await page.evaluate(() => localStorage.getItem('ringfall-settings')), 'saved as it paused');
    // The browser keeps calling for frames here (the page is not really hidden): none may run.
    await page.waitForTimeout(500);
    assert.equal(await page.evaluate(() => window.ringfallFrames), frames, 'no frames while hidden');
    await setHidden(page, false);
    await waitForFrames(page, frames + 5);
    assert.deepEqual(await page.evaluate(() => window.ringfallPause()), { paused: false, muted: false });
  } finally {
    await browser.close();
  }
});

test('?record=1 records the mouse, the keys and the frame lengths as an input script', async () => {
  const browser = await launch();
  try {
    const { page } = browser;
    assert.equal(
      await (async () => {
        await openAndStart(page);
        return page.evaluate(() => window.ringfallRecording());
      })(),
      null,
      'no recording unless asked',
    );
    await openAndStart(page, '&record=1&seed=5');
    await page.mouse.move(100, 500);
    await page.mouse.down();
    await nextFrames(page);
    await page.mouse.move(250, 500);
    await nextFrames(page);
    await page.mouse.up();
    await page.keyboard.press('Space');
    await nextFrames(page);
    const script = await page.evaluate(() => window.ringfallRecording());
    const lines = script.split('\n');
    assert.equal(lines[1], 'seed 5');
    assert.match(lines[2], /^clock \d+$/);
    assert.match(lines[3], /^screen \d+ \d+$/);
    for (const event of [/^\d+ down 100 300$/, /^\d+ move 250 300$/, /^\d+ up 250 300$/, /^\d+ key space down$/, /^\d+ dt /])
      assert.ok(lines.some((line) => event.test(line)), `${event} in\n${script}`);
  } finally {
    await browser.close();
  }
});
