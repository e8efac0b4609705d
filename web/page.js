// The page around the game. Without options it plays: the canvas fills the window, progress is
// kept in the browser's storage (IndexedDB) between visits, the browser's back is the game's
// back key. With ?script=URL it is the headless runner: the script runs on the virtual clock, the
// trace is shown, and window.heartmendResult holds the status, trace and screenshots for a tool.
(function () {
  'use strict';
  var params = new URLSearchParams(window.location.search);
  var script = params.get('script');
  var note = document.getElementById('note');
  var canvas = document.getElementById('canvas');
  var started = performance.now();
  var output = [];

  function say(text) { note.textContent = text; note.style.display = text ? 'block' : 'none'; }

  // Lasting storage for the settings store and the writable folder.
  var DATA = '/data';
  var syncing = false, again = false;
  function syncFiles() {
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
    var pre = document.getElementById('trace');
    pre.textContent = 'status ' + status + ' after ' + seconds.toFixed(1) + ' s\n' + trace + output.join('\n');
    pre.style.display = 'block';
    window.heartmendResult = {status: status, seconds: seconds, trace: trace, output: output.join('\n'), shots: shots};
  }

  var firstFrameMs = null, frames = 0;
  window.Module = {
    canvas: canvas,
    noInitialRun: true,
    print: function (text) { output.push(text); console.log(text); },
    printErr: function (text) { output.push(text); console.error(text); },
    preRun: [function () {
      if (script) fetchScript(); else mountStorage();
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
      canvas.focus();
      // ?trace: the trace of the game as it is played goes to the browser's console.
      var args = ['--assets', '/assets', '--data-dir', DATA + '/'];
      if (params.has('trace')) args.push('--trace', '-');
      // ?stats: each screen's frame statistics, in the trace (tools/webpage switches reads them).
      if (params.has('stats')) args.push('--stats');
      Module.callMain(args);
    },
    heartmendSync: syncFiles,
    heartmendFrameShown: function () {
      frames++;
      if (firstFrameMs !== null) return;
      firstFrameMs = performance.now() - started;
      say('');
      console.log('Heartmend: first frame after ' + firstFrameMs.toFixed(0) + ' ms');
    },
    heartmendEnded: function () {
      say('Thanks for playing. Reload the page to play again.');
    },
    setStatus: function (text) {
      if (text) say(text);
    },
    monitorRunDependencies: function () {}
  };

  // What a test or a curious player can read: time to the first frame, and the game's frames
  // a second over the last two seconds.
  var fps = null, counted = 0;
  setInterval(function () {
    if (firstFrameMs === null) return;
    fps = (frames - counted) / 2;
    counted = frames;
  }, 2000);
  window.heartmendFigures = function () { return {firstFrameMs: firstFrameMs, framesPerSecond: fps, frames: frames}; };
})();
