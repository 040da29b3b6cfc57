// host.js: the page's side of the browser game. The page plays the phone application around the game:
//
//  - window.ringfallHost answers the game's host calls; the game's WebHost calls its methods by the host
//    method names of the bridge ("internalShowVideoAds", "flurryLogEventMap", ...)
//  - ads are simulated in the page: a rewarded video and an interstitial become ready a while after the
//    page starts and after each one shown, play as an overlay with a countdown (the video has a skip
//    button) and report back to the game when they close
//  - analytics go to the console and to window.ringfallAnalytics, an array of {title, name, value, time}
//  - the server time is the page's clock; the A/B group comes from the address (?ab=B; A otherwise)
//  - Web Audio may only start after a gesture: every audio context is resumed on the first tap or key
//  - window.Module is what ringfall.js reads: the canvas, the loading status, the log lines
//
// Address options for trying things out: ?adDelay=S (seconds until an ad is ready, default 3),
// ?videoLength=S (5), ?interstitialLength=S (3). The game itself reads ?seed=N and ?trace=1.
'use strict';

(function () {
  const params = new URLSearchParams(window.location.search);
  function seconds(name, fallback) {
    const value = Number(params.get(name));
    return params.has(name) && Number.isFinite(value) && value >= 0 ? value : fallback;
  }
  const options = {
    readyDelay: seconds('adDelay', 3),
    videoLength: seconds('videoLength', 5),
    interstitialLength: seconds('interstitialLength', 3),
    typeA: params.get('ab') !== 'B',
  };
  const byId = (id) => document.getElementById(id);
  let runtimeReady = false;

  // The game's callbacks, by the bridge's names. Before the game runs there is no one to tell.
  function callGame(name, argument) {
    if (!runtimeReady) return;
    window.Module.ccall('ringfall_host_callback', null, ['string', 'string'], [name, argument]);
  }

  // --- Sound: browsers keep audio contexts suspended until the player does something.
  const audioContexts = [];
  const NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    class TrackedAudioContext extends NativeAudioContext {
      constructor(...args) {
        super(...args);
        audioContexts.push(this);
      }
    }
    window.AudioContext = TrackedAudioContext;
    window.webkitAudioContext = TrackedAudioContext;
  }
  function resumeAudio() {
    for (const context of audioContexts) {
      if (context.state === 'suspended') context.resume().catch(() => {});
    }
  }
  // touchstart does not count as a gesture for audio in every browser; touchend and pointerup do.
  for (const type of ['pointerdown', 'pointerup', 'touchend', 'keydown', 'click']) {
    window.addEventListener(type, resumeAudio, { capture: true, passive: true });
  }

  // --- Simulated ads.
  const readyAt = {}; // performance.now() from which each kind is ready
  let showing = ''; // 'video', 'interstitial' or ''
  let countdown = 0;
  let bannerReady = false;

  function scheduleReady(kind) {
    readyAt[kind] = performance.now() + options.readyDelay * 1000;
    if (kind === 'video') {
      setTimeout(() => callGame('VideoAdsReadyCallBack', 'video'), options.readyDelay * 1000);
    }
  }
  scheduleReady('video');
  scheduleReady('interstitial');

  function isReady(kind) {
    return showing === '' && performance.now() >= readyAt[kind];
  }

  function showAd(kind) {
    if (!isReady(kind)) return;
    showing = kind;
    const video = kind === 'video';
    const endAt = performance.now() + (video ? options.videoLength : options.interstitialLength) * 1000;
    byId('ad-kind').textContent = video ? 'Rewarded video' : 'Advertisement';
    byId('ad-skip').hidden = !video;
    byId('ad').hidden = false;
    const tick = () => {
      const left = Math.max(0, Math.ceil((endAt - performance.now()) / 1000));
      byId('ad-countdown').textContent = (video ? 'Reward in ' : 'Closes in ') + left + ' s';
      if (performance.now() >= endAt) finishAd(false);
    };
    tick();
    countdown = setInterval(tick, 100);
  }

  function finishAd(skipped) {
    if (showing === '') return;
    const kind = showing;
    showing = '';
    clearInterval(countdown);
    byId('ad').hidden = true;
    scheduleReady(kind);
    if (kind === 'video') {
      callGame(skipped ? 'VideoAdsSkippedCallBack' : 'VideoAdsClosedCallBack', 'video');
    } else {
      callGame('OnInterstitialAdClosed', 'interstitial');
    }
  }

  byId('ad-skip').addEventListener('click', () => {
    if (showing === 'video') finishAd(true);
  });

  // --- Analytics.
  window.ringfallAnalytics = [];

  // --- The loading cover, and what the player sees when the game cannot run.
  let stoppedWith = ''; // once the game cannot run, the cover keeps saying why
  function fatal(text) {
    stoppedWith = text;
    const cover = byId('cover');
    cover.classList.remove('gone');
    byId('status').textContent = text;
    console.error(text);
  }

  // --- The host calls.
  window.ringfallHost = {
    internalShowAdsBanner() {
      byId('banner').hidden = false;
      bannerReady = true;
    },
    internalHideAdsBanner() {
      byId('banner').hidden = true;
    },
    IsBannerAdsReady: () => bannerReady,
    IsInterstitialAdReady: () => isReady('interstitial'),
    internalIsVideoAdsReady: () => isReady('video'),
    internalShowAdsInterstitial: () => showAd('interstitial'),
    internalShowVideoAds: () => showAd('video'),
    CheckNetworkAccess: () => navigator.onLine !== false,
    internalRating() {
      console.info('host: the game asked for the store page (there is none in the browser)');
    },
    internalHideFakeLoading() {
      byId('cover').classList.add('gone');
    },
    Vibrate(milliSecond) {
      if (navigator.vibrate) navigator.vibrate(milliSecond);
    },
    flurryLogEventMap(title, name, value) {
      const event = { title, name, value, time: Date.now() };
      window.ringfallAnalytics.push(event);
      console.log('analytics ' + JSON.stringify(event));
    },
    GetIsTypeA: () => options.typeA,
    getAPILevel: () => 20,
    getModel: () => navigator.platform || 'Browser',
    // Megabytes; browsers tell only a rounded figure, and some nothing.
    getPhoneMemory: () => (navigator.deviceMemory ? navigator.deviceMemory * 1024 : 4096),
    internalGetServerTime: () => Math.floor(Date.now() / 1000),
    setNotificationAlarm() {
      console.debug('host: a reminder would be set now');
    },
    CancelAllNotification() {
      console.debug('host: reminders would be cancelled now');
    },
    showing: () => showing,
    fatal,
  };

  // The trace of a ?trace=1 page: one object per bus message, analytics event and settings write.
  window.ringfallTrace = function () {
    try {
      const text = window.Module.FS.readFile('/trace.jsonl', { encoding: 'utf8' });
      return text.split('\n').filter(Boolean).map((line) => JSON.parse(line));
    } catch (e) {
      return [];
    }
  };
  window.ringfallAudioContexts = () => audioContexts.slice();
  window.ringfallAudioStates = () => audioContexts.map((context) => context.state);

  window.Module = {
    canvas: byId('canvas'),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus(text) {
      if (stoppedWith) return; // the runtime clears the status when main returns, even after a failure
      // "Downloading data... (12/34)" while the assets come in; empty once they are there.
      const match = /\((\d+)\/(\d+)\)/.exec(text || '');
      byId('status').textContent = match
        ? 'Loading… ' + Math.floor((100 * Number(match[1])) / Math.max(1, Number(match[2]))) + '%'
        : text || '';
    },
    onRuntimeInitialized() {
      runtimeReady = true;
    },
    onAbort(what) {
      fatal('The game stopped: ' + what);
    },
  };
})();
