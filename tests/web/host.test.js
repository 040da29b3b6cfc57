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
const overlay = (page) =>
  page.evaluate(() => ({
    shown: !document.getElementById('ad').hidden,
    kind: document.getElementById('ad-kind').textContent,
    countdown: document.getElementById('ad-countdown').textContent,
    skip: !document.getElementById('ad-skip').hidden,
  }));

test('an interstitial and a rewarded video play in the page and the game hears how they ended', async () => {
  const browser = await launch();
  try {
    const { page } = browser;
    await openGame(page, gameUrl('?trace=1&adDelay=1&interstitialLength=3&videoLength=30'), 5);

    await page.waitForFunction(() => window.ringfallHost.IsInterstitialAdReady());
    await host(page, 'internalShowAdsInterstitial');
    assert.deepEqual(await overlay(page), {
      shown: true,
      kind: 'Advertisement',
      countdown: 'Closes in 3 s',
      skip: false,
    });
    assert.equal(await host(page, 'showing'), 'interstitial');
    assert.equal(await host(page, 'IsInterstitialAdReady'), false, 'not while it shows');
    assert.equal(await host(page, 'internalIsVideoAdsReady'), false, 'nothing else while it shows');
    await page.waitForFunction(() => document.getElementById('ad').hidden);
    assert.equal(await host(page, 'IsInterstitialAdReady'), false, 'the next one takes its delay again');
    await page.waitForFunction(() =>
      window.ringfallTrace().some((line) => line.name === 'Messenger_CloseInterstitialAd'),
    );

    await page.waitForFunction(() => window.ringfallHost.internalIsVideoAdsReady());
    await host(page, 'internalShowVideoAds');
    const video = await overlay(page);
    assert.deepEqual(video, { shown: true, kind: 'Rewarded video', countdown: 'Reward in 30 s', skip: true });
    await page.click('#ad-skip');
    assert.equal((await overlay(page)).shown, false);
    await page.waitForFunction(() => window.ringfallTrace().some((line) => line.name === 'Messenger_AdsSkip'));
    // A skipped video gives no reward.
    assert.ok(!(await messages(page)).includes('Messenger_Revive'));
  } finally {
    await browser.close();
  }
});
