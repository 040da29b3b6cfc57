// install.js: makes the page an installable web app that plays offline. It registers the service worker
// (sw.js), which keeps the build's files in the browser's cache, and says so (on the loading cover while
// it shows, and in the console) when a newer build has been fetched and will start next time.
//
// window.ringfallOffline() resolves once this build's files are all in the cache (the game can then
// start without the network): true, or false where the browser has no service workers (a page not
// served from localhost or https) or the worker could not be installed.
'use strict';

(function () {
  if (!('serviceWorker' in navigator)) {
    window.ringfallOffline = () => Promise.resolve(false);
    return;
  }
  // A page that already had a worker when it opened and sees a new one take over has a newer build in
  // the cache, for the next start.
  const hadWorker = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (!hadWorker) return;
    const status = document.getElementById('status');
    if (status) status.textContent = 'A new version is ready: it starts next time.';
    console.log('install: a new build is in the cache and starts on the next visit');
  });
  const registered = navigator.serviceWorker.register('sw.js').catch((error) => {
    console.warn('install: no offline play (' + error.message + ')');
    return null;
  });
  window.ringfallOffline = () =>
    registered.then((registration) => (registration ? navigator.serviceWorker.ready.then(() => true) : false));
})();
