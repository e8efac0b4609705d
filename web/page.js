// The page around the game. Without options it plays: the canvas fills the window in the
// screen's own pixels, progress is kept in the browser's storage (IndexedDB) between visits, the
// browser's back is the game's back key, and the page is the game's host (ads, videos, photos).
// With ?script=URL it is the headless runner: the script runs on the virtual clock, the trace
// is shown, and window.heartmendResult holds the status, trace and screenshots for a tool.
(function () {
  'use strict';
  var params = new URLSearchParams(window.location.search);
  var script = params.get('script');
  var note = document.getElementById('note');
  var canvas = document.getElementById('canvas');
  var started = performance.now();
  var output = [];
  var running = false, ended = false;

  function say(text) { note.textContent = text; note.style.display = text ? 'block' : 'none'; }
  function byId(id) { return document.getElementById(id); }

  // ---- Sound. Browsers let an AudioContext play only after a tap, and only a tap that ends
  // (touchend, pointerup, click, a key) counts: every context the game opens is resumed on such
  // a gesture until it really runs, and again whenever the page comes back.
  var contexts = [];
  ['AudioContext', 'webkitAudioContext'].forEach(function (name) {
    var Original = window[name];
    if (!Original) return;
    var Kept = function (options) {
      var context = new Original(options);
      contexts.push(context);
      if (away()) context.suspend();
      return context;
    };
    Kept.prototype = Original.prototype;
    window[name] = Kept;
  });
  var GESTURES = ['touchend', 'pointerup', 'click', 'keydown'];
  var listening = false;
  function allRunning() { return contexts.every(function (c) { return c.state === 'running'; }); }
  function unlock() {
    firstTap();
    if (away()) return;
    contexts.forEach(function (c) {
      if (c.state !== 'running' && c.state !== 'closed') c.resume().then(function () {
        if (allRunning()) stopListening();
      }, function () {});
    });
    if (contexts.length && allRunning()) stopListening();
  }
  function listen() {
    if (listening) return;
    listening = true;
    GESTURES.forEach(function (g) { window.addEventListener(g, unlock, true); });
  }
  function stopListening() {
    if (!listening || !firstTapDone) return;
    listening = false;
    GESTURES.forEach(function (g) { window.removeEventListener(g, unlock, true); });
  }

  // ---- Away: a hidden tab, or a phone held upright (the game is made for landscape). The game
  // goes to the background and every sound stops; coming back, the sound goes on.
  var turnScreen = byId('turn');
  if (!window.matchMedia('(pointer: coarse)').matches) {
    turnScreen.querySelector('p').textContent = 'Make the window wider to play';
    turnScreen.querySelector('small').textContent = 'Heartmend is played in a landscape window.';
  }
  function portrait() { return !script && window.innerHeight > window.innerWidth; }
  function away() { return document.hidden || portrait(); }
  var wasAway = null;
  function updateAway() {
    var upright = portrait();
    turnScreen.style.display = upright && !ended ? 'flex' : 'none';
    var now = away();
    if (now === wasAway) return;
    wasAway = now;
    if (now) {
      contexts.forEach(function (c) { if (c.state === 'running') c.suspend(); });
    } else {
      listen();
      unlock();
    }
    if (running && Module._heartmend_away) Module._heartmend_away(now ? 1 : 0);
  }
  document.addEventListener('visibilitychange', updateAway);
  window.addEventListener('resize', updateAway);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', updateAway);

  // ---- The first tap on a phone: full screen, held in landscape, where the browser allows it.
  var firstTapDone = false;
  function firstTap() {
    if (firstTapDone) return;
    firstTapDone = true;
    if (script || !window.matchMedia('(pointer: coarse)').matches) return;
    var root = document.documentElement;
    if (!document.fullscreenElement && root.requestFullscreen) {
      root.requestFullscreen({navigationUI: 'hide'}).then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
      }).catch(function () {});
    }
  }

  // ---- Lasting storage for the settings store and the writable folder.
  var DATA = '/data';
  var syncing = false, again = false;
  function syncFiles() {
    if (!running) return;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.error('Heartmend: could not keep the progress in the browser: ' + err);
      if (again) { again = false; syncFiles(); }
    });
  }

  function mountStorage() {
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    Module.addRunDependency('heartmend-storage');
    FS.syncfs(true, function (err) {
      if (err) console.error('Heartmend: the kept progress could not be read: ' + err);
      Module.removeRunDependency('heartmend-storage');
    });
  }

  // ---- One game per browser: the storage is one folder, and two tabs writing it would each
  // put back only their own files. A second tab waits, says why, and starts when the first goes.
  function oneTab() {
    if (!navigator.locks) { mountStorage(); return; }
    Module.addRunDependency('heartmend-one-tab');
    navigator.locks.request('heartmend-game', {ifAvailable: true}, function (lock) {
      if (lock) return holdAndStart();
      byId('elsewhere').style.display = 'flex';
      return navigator.locks.request('heartmend-game', function () {
        byId('elsewhere').style.display = 'none';
        return holdAndStart();
      });
    });
  }
  function holdAndStart() {
    mountStorage();
    Module.removeRunDependency('heartmend-one-tab');
    return new Promise(function () {}); // held for as long as the page lives
  }

  // ---- The runner.
  function fetchScript() {
    Module.addRunDependency('heartmend-script');
    // Only a script of this site: a link from elsewhere must not choose what the page runs.
    var source = new URL(script, window.location.href);
    if (source.origin !== window.location.origin) {
      say('Only a script from this site can be run (' + script + ' is not)');
      window.heartmendResult = {status: -1, output: 'refused a script from another site: ' + script};
      return;
    }
    fetch(source.href, {cache: 'no-store', credentials: 'same-origin'}).then(function (r) {
      if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
      return r.text();
    }).then(function (text) {
      FS.mkdir('/run');
      FS.mkdir('/run/shots');
      // Screenshots land in the page's memory and are handed back with the trace.
      FS.writeFile('/run/script', text.split('SHOTS/').join('/run/shots/'));
      Module.removeRunDependency('heartmend-script');
    }).catch(function (e) {
      say('Could not load the script ' + script + ': ' + e.message);
      window.heartmendResult = {status: -1, output: 'could not load the script: ' + e.message};
    });
  }

  function base64(bytes) {
    var s = '';
    for (var i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(s);
  }

  function finishScript(status, seconds) {
    var trace = '';
    try { trace = FS.readFile('/run/trace.jsonl', {encoding: 'utf8'}); } catch (e) {}
    var shots = {};
    FS.readdir('/run/shots').forEach(function (name) {
      if (/\.png$/.test(name)) shots[name] = base64(FS.readFile('/run/shots/' + name));
    });
    var pre = byId('trace');
    pre.textContent = 'status ' + status + ' after ' + seconds.toFixed(1) + ' s\n' + trace + output.join('\n');
    pre.style.display = 'block';
    window.heartmendResult = {status: status, seconds: seconds, trace: trace, output: output.join('\n'), shots: shots};
  }

  // ---- The host: what the phone's Java part does, done by the page. A site with an ad
  // provider plugs it in as window.heartmendAds (docs/web.md); without one there is no banner,
  // no interstitial, and a rewarded chapter is simply given with a short card.
  function answer(name, bundleId) {
    var text = JSON.stringify({calling_method_name: name, calling_method_params: {bundleid: String(bundleId)}});
    Module.ccall('heartmend_host_answer', null, ['string'], [text]);
  }
  var bannerLoaded = false, bannerAnswered = -1;
  function answerBanner() {
    var ads = window.heartmendAds;
    var css = ads && ads.bannerHeight ? Number(ads.bannerHeight()) || 0 : 0;
    if (css <= 0 || !canvas.clientHeight) return;
    // The game counts the banner in the canvas's own pixels.
    var pixels = Math.round(css * canvas.height / canvas.clientHeight);
    if (pixels === bannerAnswered) return;
    bannerAnswered = pixels;
    answer('returnFromBanner', pixels);
  }
  // A turned phone has another banner height: the game hears of it for its next screen.
  window.addEventListener('resize', function () { if (bannerLoaded) setTimeout(answerBanner, 100); });
  var cardTimer = null;
  function showCard() {
    var card = byId('card');
    card.style.display = 'flex';
    clearTimeout(cardTimer);
    cardTimer = setTimeout(function () { card.style.display = 'none'; }, 2200);
  }
  byId('card').addEventListener('click', function () { byId('card').style.display = 'none'; });
  function toast(text) {
    var t = byId('toast');
    t.textContent = text;
    t.style.display = 'block';
    clearTimeout(toast.timer);
    toast.timer = setTimeout(function () { t.style.display = 'none'; }, 2500);
  }
  function savePhoto() {
    try {
      var bytes = FS.readFile(DATA + '/GalleryImageName.png');
      var link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([bytes], {type: 'image/png'}));
      var stamp = new Date().toISOString().replace(/[-:]/g, '').replace('T', '-').slice(0, 15);
      link.download = 'Heartmend-' + stamp + '.png';
      document.body.appendChild(link);
      link.click();
      setTimeout(function () { URL.revokeObjectURL(link.href); link.remove(); }, 10000);
      toast('Photo saved to your downloads');
    } catch (e) {
      toast('The photo could not be saved');
    }
  }
  function host(text) {
    var message;
    try { message = JSON.parse(text); } catch (e) { return; }
    var name = message && message.calling_method_name;
    var ads = window.heartmendAds || {};
    var video = /^callUnityAd(10|20|30)$/.exec(name || '');
    if (name === 'loadAdMobBanner') {
      bannerLoaded = true;
      answerBanner();
    } else if (name === 'showAd' || name === 'hideAd') {
      if (ads.banner) ads.banner(name === 'showAd');
    } else if (name === 'loadAdMobInterstitial' || name === 'requestAdMobInterstitial') {
      if (ads.interstitial) ads.interstitial();
    } else if (video) {
      if (ads.rewarded) {
        Promise.resolve(ads.rewarded(Number(video[1]))).then(function (watched) {
          if (watched) answer('returnFromUnity', video[1]);
        }, function () {});
      } else {
        showCard();
        answer('returnFromUnity', video[1]);
      }
    } else if (name === 'savePhoto') {
      savePhoto();
    }
  }

  // ---- The chapters' data: after the start package, one chapter at a time in story order, in
  // the background once the game draws. A chapter opened before its data is in shows the game's
  // loading bar (it asks heartmendChapterPermille) and opens when the data is there.
  var CHAPTERS = window.heartmendChapters || [];
  var chapterDone = {};
  function loadScript(src, then) {
    var tag = document.createElement('script');
    tag.src = src;
    tag.onload = then;
    tag.onerror = function () {
      console.error('Heartmend: could not load ' + src);
      setTimeout(function () { tag.remove(); loadScript(src, then); }, 3000);
    };
    document.body.appendChild(tag);
  }
  function loadChapters() {
    var next = CHAPTERS.filter(function (c) { return !chapterDone[c.number] && !c.asked; })[0];
    if (!next) return;
    next.asked = true;
    loadScript(next.loader, function () {});
  }
  function packageDone(id) {
    // Its files are in: the game looks in the folders again.
    if (Module._heartmend_files) Module._heartmend_files();
    CHAPTERS.forEach(function (c) {
      if (id === 'datafile_chapter' + c.number + '.data') {
        chapterDone[c.number] = true;
        loadChapters();
      }
    });
    if (CHAPTERS.every(function (c) { return chapterDone[c.number]; })) keepSite();
  }
  function chapterPermille(number) {
    if (script) return 1000; // the runner started with every chapter in
    var want = 0, have = 0, all = true;
    CHAPTERS.forEach(function (c) {
      if (c.number > number) return;
      var download = (Module.dataFileDownloads || {})[c.data] || {};
      var size = download.total || 1;
      want += size;
      if (chapterDone[c.number]) have += size; else { all = false; have += Math.min(download.loaded || 0, size); }
    });
    if (all) return 1000;
    return Math.min(999, Math.floor(1000 * have / Math.max(1, want)));
  }
  // The runner needs every chapter before it starts: its scripts play them on the virtual clock.
  function preloadChapters() {
    if (!CHAPTERS.length) return;
    Module.addRunDependency('heartmend-chapters');
    var left = CHAPTERS.length;
    CHAPTERS.forEach(function (c) {
      loadScript(c.loader, function () { if (--left === 0) Module.removeRunDependency('heartmend-chapters'); });
    });
  }

  // ---- Offline: once everything is here, the service worker keeps a copy (it fetches from the
  // browser's cache what the page has just downloaded, not the network again).
  var kept = false;
  function keepSite() {
    if (kept || script || !('serviceWorker' in navigator)) return;
    kept = true;
    navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.error('Heartmend: no offline copy: ' + e);
    });
  }

  // ---- The end: "Leave" in the exit dialog.
  function showEnd() {
    ended = true;
    updateAway();
    var end = byId('end');
    end.style.display = 'flex';
    end.addEventListener('click', function () { window.location.reload(); });
  }

  // ---- Loading: one bar over the game's code and its data, on the poster.
  var SIZES = window.heartmendSizes || {};
  var loaded = {};
  function progress(file, bytes, total) {
    var size = SIZES[file] || total || 0;
    loaded[file] = Math.min(bytes, size || bytes);
    var want = 0, have = 0;
    Object.keys(SIZES).forEach(function (f) { want += SIZES[f]; have += loaded[f] || 0; });
    if (want > 0) byId('bar').style.width = Math.min(100, 100 * have / want).toFixed(1) + '%';
  }

  var firstFrameMs = null, frames = 0;
  window.Module = {
    canvas: canvas,
    noInitialRun: true,
    print: function (text) { output.push(text); console.log(text); },
    printErr: function (text) { output.push(text); console.error(text); },
    locateFile: function (path) { return (window.heartmendFiles || {})[path] || path; },
    // The game's code, compiled while it arrives, with its bytes counted for the bar.
    instantiateWasm: function (imports, done) {
      fetch(Module.locateFile('heartmend.wasm'), {credentials: 'same-origin'}).then(function (response) {
        if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
        var bytes = 0;
        var counted = response.body.pipeThrough(new TransformStream({transform: function (chunk, to) {
          bytes += chunk.byteLength;
          progress('heartmend.wasm', bytes);
          to.enqueue(chunk);
        }}));
        var wasm = new Response(counted, {headers: {'Content-Type': 'application/wasm'}});
        return WebAssembly.instantiateStreaming(wasm, imports);
      }).then(function (result) {
        done(result.instance, result.module);
      }).catch(function (e) {
        byId('loading').style.display = 'none';
        say('Heartmend could not be loaded (' + e.message + '). Check the connection and reload the page.');
      });
      return {};
    },
    preRun: [function () {
      if (script) { fetchScript(); preloadChapters(); } else oneTab();
    }],
    onRuntimeInitialized: function () {
      if (script) {
        say('Running ' + script + '…');
        // Let the note show before the run holds the page.
        setTimeout(function () {
          var begin = performance.now();
          var status = Module.callMain(['--headless', '--assets', '/assets', '--data-dir', '/run/data/',
                                        '--script', '/run/script', '--trace', '/run/trace.jsonl']);
          say('');
          try {
            finishScript(status, (performance.now() - begin) / 1000);
          } catch (e) {
            console.error('Heartmend: ' + e + '\n' + e.stack);
          }
        }, 0);
        return;
      }
      // The browser's back (a phone's back gesture) stays on the page and is the game's back key.
      history.pushState({heartmend: true}, '');
      window.addEventListener('popstate', function () {
        history.pushState({heartmend: true}, '');
        Module._heartmend_back();
      });
      window.addEventListener('pagehide', syncFiles);
      // ?samples: the desktop's sample banner, ads and videos, for trying the game's ad code.
      if (!params.has('samples')) Module.heartmendHost = host;
      canvas.focus();
      // ?trace: the trace of the game as it is played goes to the browser's console.
      var args = ['--assets', '/assets', '--data-dir', DATA + '/'];
      if (params.has('trace')) args.push('--trace', '-');
      // ?stats: each screen's frame statistics, in the trace (tools/webpage switches reads them).
      if (params.has('stats')) args.push('--stats');
      running = true;
      var remove = Module.removeRunDependency;
      Module.removeRunDependency = function (id) {
        remove(id);
        packageDone(id);
      };
      Module.callMain(args);
      if (away()) Module._heartmend_away(1);
    },
    heartmendSync: syncFiles,
    heartmendFrameShown: function () {
      frames++;
      if (firstFrameMs !== null) return;
      firstFrameMs = performance.now() - started;
      say('');
      byId('loading').style.display = 'none';
      console.log('Heartmend: first frame after ' + firstFrameMs.toFixed(0) + ' ms');
      if (!script) {
        if (CHAPTERS.length) loadChapters(); else keepSite();
      }
    },
    heartmendEnded: function () {
      syncFiles();
      showEnd();
    },
    setStatus: function (text) {
      // "Downloading data... (done/total)" from the start package's loader.
      var m = /\((\d+)\/(\d+)\)/.exec(text || '');
      if (m && firstFrameMs === null) progress('start.data', Number(m[1]), Number(m[2]));
    },
    monitorRunDependencies: function () {}
  };
  Module.heartmendChapterPermille = chapterPermille;

  // Without WebAssembly nothing can run: say so rather than load for nothing.
  if (typeof WebAssembly !== 'object') {
    byId('loading').style.display = 'none';
    say('This browser cannot play Heartmend: it has no WebAssembly. A current Chrome, Firefox, Safari or Edge can.');
    window.Module = null;
    return;
  }
  listen();
  updateAway();

  // What a test or a curious player can read: time to the first frame, and the game's frames
  // a second over the last two seconds.
  var fps = null, counted = 0;
  setInterval(function () {
    if (firstFrameMs === null) return;
    fps = (frames - counted) / 2;
    counted = frames;
  }, 2000);
  window.heartmendFigures = function () {
    return {firstFrameMs: firstFrameMs, framesPerSecond: fps, frames: frames,
            audio: contexts.map(function (c) { return c.state; }), away: away()};
  };
})();
