// The page as the game's host: simulated ads that become ready after a delay, play as overlays with a
// countdown and report back to the game, which hears of them inside its own frame.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { launch, openGame, gameUrl } = require('./browser.js');

const host = (page, method) => page.evaluate((m) => window.ringfallHost[m](), method);
const messages = (page) =>
  page.evaluate(() =>
    window
      .ringfallTrace()
      .filter((line) => line.kind === 'message')
      .map((line) => line.name),
  );
// What the page shows of the ad: `covers` is whether the overlay is what a tap on the middle of the
// canvas would hit.
const overlay = (page) =>
  page.evaluate(() => ({
    shown: !document.getElementById('ad').hidden,
    covers: (() => {
      const box = document.getElementById('canvas').getBoundingClientRect();
      const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      return document.getElementById('ad').contains(top);
    })(),
    kind: document.getElementById('ad-kind').textContent,
    // "Closes in 3 s" as "Closes in # s", and the seconds left apart: a busy machine may be a second on.
    countdown: document.getElementById('ad-countdown').textContent.replace(/\d+/, '#'),
    left: Number((/\d+/.exec(document.getElementById('ad-countdown').textContent) || [NaN])[0]),
    skip: !document.getElementById('ad-skip').hidden,
  }));

test('an interstitial and a rewarded video play in the page and the game hears how they ended', async () => {
  const browser = await launch();
  try {
    const { page } = browser;
    await openGame(page, gameUrl('?trace=1&adDelay=1&interstitialLength=3&videoLength=30'), 5);

    await page.waitForFunction(() => window.ringfallHost.IsInterstitialAdReady());
    await host(page, 'internalShowAdsInterstitial');
    const { left: interstitialLeft, ...interstitial } = await overlay(page);
    assert.deepEqual(interstitial, {
      shown: true,
      covers: true,
      kind: 'Advertisement',
      countdown: 'Closes in # s',
      skip: false,
    });
    assert.ok(interstitialLeft >= 1 && interstitialLeft <= 3, `${interstitialLeft} s left of 3`);
    assert.equal(await host(page, 'showing'), 'interstitial');
    assert.equal(await host(page, 'IsInterstitialAdReady'), false, 'not while it shows');
    assert.equal(await host(page, 'internalIsVideoAdsReady'), false, 'nothing else while it shows');
    await page.waitForFunction(() => document.getElementById('ad').hidden);
    assert.equal((await overlay(page)).covers, false, 'the game shows again');
    assert.equal(await host(page, 'IsInterstitialAdReady'), false, 'the next one takes its delay again');
    await page.waitForFunction(() =>
      window.ringfallTrace().some((line) => line.name === 'Messenger_CloseInterstitialAd'),
    );

    await page.waitForFunction(() => window.ringfallHost.internalIsVideoAdsReady());
    await host(page, 'internalShowVideoAds');
    const { left: videoLeft, ...video } = await overlay(page);
    assert.deepEqual(video, {
      shown: true,
      covers: true,
      kind: 'Rewarded video',
      countdown: 'Reward in # s',
      skip: true,
    });
    assert.ok(videoLeft >= 25 && videoLeft <= 30, `${videoLeft} s left of 30`);
    await page.click('#ad-skip');
    const skipped = await overlay(page);
    assert.deepEqual([skipped.shown, skipped.covers], [false, false], 'the game shows again');
    await page.waitForFunction(() => window.ringfallTrace().some((line) => line.name === 'Messenger_AdsSkip'));
    // A skipped video gives no reward.
    assert.ok(!(await messages(page)).includes('Messenger_Revive'));
  } finally {
    await browser.close();
  }
});
