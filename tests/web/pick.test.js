// The theme pick scene in the browser (?scene=change): it shows its two theme buttons over the picked
// theme's background, a tap on a theme changes the background and the ball, and Play goes on to the game
// scene in the theme picked, in the same page, as the desktop's `ringfall --scene change` does. An
// unknown scene stops the page and says why.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, openGame, nextFrames, gameUrl } = require('./browser.js');
const { canvasShot } = require('./pixels.js');

const SIZE = { width: 450, height: 800 };
// The pick scene's widgets in its canvas units (480 x 800, centred, y up), and its two backgrounds.
const BUTTONS = { Basketball: { x: 40, y: -60 }, FootBall: { x: 40, y: -180 }, Play: { x: 0, y: -320 } };
const BASKETBALL_BG = [214, 104, 36];
const FOOTBALL_BG = [38, 140, 72];

// Taps a widget as a player would: the canvas is fitted to its height, so 800 units are its CSS height.
async function tap(page, name) {
  const box = await page.locator('#canvas').boundingBox();
  const unit = box.height / 800;
  const { x, y } = BUTTONS[name];
  await page.mouse.click(box.x + box.width / 2 + x * unit, box.y + box.height / 2 - y * unit);
}

// The colour at a point of the canvas shot given in shares of its size.
function colourAt(image, fx, fy) {
  const i = (Math.round(fy * (image.height - 1)) * image.width + Math.round(fx * (image.width - 1))) * 4;
  return [image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]];
}

function near(colour, expected, tolerance = 12) {
  return colour.every((c, k) => Math.abs(c - expected[k]) <= tolerance);
}

// The top-left corner of the canvas, where the pick scene shows nothing but its background.
const corner = async (page) => colourAt(await canvasShot(page), 0.04, 0.04);

const traceLines = (page) => page.evaluate(() => window.ringfallTrace());

async function waitForTrace(page, predicate, what) {
  await page.waitForFunction(predicate, null, { polling: 100 }).catch((error) => {
    throw new Error(`${what}: ${error.message}`);
  });
}

test('the pick scene shows, a tap on Football and Play start the game in the football theme', async () => {
  const browser = await launch({ viewport: SIZE, deviceScaleFactor: 1 });
  try {
    const { page } = browser;
    await openGame(page, gameUrl('?scene=change&seed=1&trace=1'), 10);
    await waitForTrace(
      page,
      () => window.ringfallTrace().some((l) => l.kind === 'prefs' && l.key === 'PlayerPrefs_CurrBallID'),
      'the pick scene chose its first ball',
    );
    await nextFrames(page, 5);
    assert.ok(near(await corner(page), BASKETBALL_BG), `the pick opens on the basketball background`);
    const before = await traceLines(page);
    assert.ok(
      !before.some((l) => l.kind === 'message' && l.name === 'Messenger_StartGame'),
      'no game runs under the pick scene',
    );

    await tap(page, 'FootBall');
    await nextFrames(page, 5);
    assert.ok(near(await corner(page), FOOTBALL_BG), 'the football button shows the football background');
    const balls = (await traceLines(page))
      .filter((l) => l.kind === 'prefs' && l.key === 'PlayerPrefs_CurrBallID')
      .map((l) => l.value);
    assert.equal(balls.at(-1), '5', 'the football button chose ball 5');

    await tap(page, 'Play');
    // The game scene starts in the same page and plays: its bounces leave the football theme's ripples.
    await waitForTrace(
      page,
      () => window.ringfallTrace().some((l) => l.kind === 'message' && l.name === 'Messenger_StartGame'),
      'the game scene started',
    );
    await waitForTrace(
      page,
      () =>
        window.ringfallTrace().filter((l) => l.kind === 'message' && l.name === 'Messenger_BallHitPlatform')
          .length >= 2,
      'the ball bounces in the game scene',
    );
    const spawned = (await traceLines(page)).filter((l) => l.kind === 'spawn').map((l) => l.path);
    assert.ok(
      spawned.some((path) => path.startsWith('PoolManager/4 Effect_Football/')),
      `the bounces spawn the football theme's effects (spawned: ${[...new Set(spawned)].join(', ')})`,
    );
    assert.ok(
      !spawned.some((path) => path.startsWith('PoolManager/2 Effect_BasketBall/PlatformEffect')),
      'no basketball ripple in the football theme',
    );
    assert.ok(!near(await corner(page), FOOTBALL_BG), 'the pick scene is gone from the screen');
    assert.deepEqual(browser.errors, []);
  } finally {
    await browser.close();
  }
});

test('a scene the game lacks stops the page and says why', async () => {
  const browser = await launch({ viewport: SIZE });
  try {
    const { page } = browser;
    await page.goto(gameUrl('?seed=1&scene=pick'));
    const says = "?scene=: 'pick' is not one of game or change";
    await page.waitForFunction(
      (text) => document.getElementById('status').textContent.startsWith(text),
      says,
      { polling: 100 },
    );
    assert.equal(await page.evaluate(() => window.ringfallFrames || 0), 0, 'no frame runs');
  } finally {
    await browser.close();
  }
});
