// The page's side of the game: options from the address, input from the canvas, frames drawn
// one canvas pixel to one CSS pixel, and every log line (the game's and the page's "view")
// posted in order to the server's /log.
(function () {
  'use strict';

  var canvas = document.getElementById('game');
  var message = document.getElementById('message');
  var context = canvas.getContext('2d');
  var started = performance.now();

  function now() { return Math.floor(performance.now() - started); }

  // The address's options as refgame's command line: game.html?seed=3&pace=fast&start=board
  var kOptions = { seed: 1, pace: 1, boards: 1, art: 1, start: 1, presses: 1 };
  function argumentsOf(search) {
    var words = [];
    var pairs = search.replace(/^\?/, '').split('&');
    for (var i = 0; i < pairs.length; ++i) {
      if (!pairs[i]) continue;
      var at = pairs[i].indexOf('=');
      var name = decodeURIComponent(at < 0 ? pairs[i] : pairs[i].slice(0, at));
      var value = at < 0 ? '' : decodeURIComponent(pairs[i].slice(at + 1).replace(/\+/g, ' '));
      if (!kOptions.hasOwnProperty(name)) throw new Error('unknown option ' + name);
      words.push('--' + name, value);
    }
    return words.join('\n');
  }

  // Log lines go out one request at a time, so the server writes them in order.
  var queue = [];
  var sending = false;
  function send() {
    if (sending || queue.length === 0) return;
    sending = true;
    var body = queue.join('\n') + '\n';
    queue = [];
    var request = new XMLHttpRequest();
    request.open('POST', '/log', true);
    request.setRequestHeader('Content-Type', 'text/plain');
    request.onloadend = function () { sending = false; send(); };
    request.send(body);
  }
  function post(lines) {
    for (var i = 0; i < lines.length; ++i) if (lines[i]) queue.push(lines[i]);
    send();
  }

  // The page's zoom, scroll and the canvas's place (CSS pixels, relative to the viewport).
  var lastView = '';
  function rounded(value) { return Math.round(value * 100) / 100; }
  function logView() {
    var box = canvas.getBoundingClientRect();
    var fields = '"zoom":' + Math.round(window.devicePixelRatio * 100) +
        ',"scrollX":' + rounded(window.pageXOffset) + ',"scrollY":' + rounded(window.pageYOffset) +
        ',"canvas":[' + [box.left, box.top, box.width, box.height].map(rounded).join(',') + ']';
    if (fields === lastView) return;
    lastView = fields;
    post(['{"event":"view","t":' + now() + ',' + fields + '}']);
  }

  function run(module) {
    var game = module._zweb_new();
    var width = module._zweb_frame_width();
    var height = module._zweb_frame_height();
    var image = context.createImageData(width, height);

    function takeLog() {
      var text = module.UTF8ToString(module._zweb_take_log(game));
      if (text) post(text.split('\n'));
    }

    function start() {
      var args;
      try {
        args = argumentsOf(window.location.search);
      } catch (e) {
        return e.message;
      }
      var size = module.lengthBytesUTF8(args) + 1;
      var text = module._malloc(size);
      module.stringToUTF8(args, text, size);
      var ok = module._zweb_start(game, text, now());
      module._free(text);
      return ok ? '' : module.UTF8ToString(module._zweb_error(game));
    }

    function draw() {
      var pixels = module._zweb_picture(game);
      image.data.set(module.HEAPU8.subarray(pixels, pixels + width * height * 4));
      context.putImageData(image, 0, 0);
    }

    function frame() {
      if (module._zweb_advance(game, now())) draw();
      takeLog();
      logView();
      window.requestAnimationFrame(frame);
    }

    function canvasPoint(event) {
      var box = canvas.getBoundingClientRect();
      return { x: Math.floor(event.clientX - box.left), y: Math.floor(event.clientY - box.top) };
    }

    // A press on the canvas holds the mouse until its release, wherever that is.
    var held = 0;
    function mouse(kind) {
      return function (event) {
        if (kind === 0 && event.target !== canvas) return;
        if (kind !== 0 && event.target !== canvas && held === 0) return;
        if (kind === 0) held |= 1 << event.button;
        if (kind === 1) {
          if (!(held & (1 << event.button))) return;
          held &= ~(1 << event.button);
        }
        var p = canvasPoint(event);
        module._zweb_mouse(game, kind, p.x, p.y, kind === 2 ? 0 : event.button, now());
        if (kind === 0) event.preventDefault();
        takeLog();
      };
    }
    canvas.addEventListener('mousedown', mouse(0));
    window.addEventListener('mouseup', mouse(1));
    window.addEventListener('mousemove', mouse(2));
    canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
    function key(down) {
      return function (event) {
        module._zweb_key(game, event.keyCode, down ? 1 : 0, now());
        takeLog();
      };
    }
    window.addEventListener('keydown', key(true));
    window.addEventListener('keyup', key(false));
    window.addEventListener('resize', logView);
    window.addEventListener('scroll', logView);

    var problem = start();
    if (problem) {
      message.textContent = 'Balloon Sky cannot start: ' + problem;
      return;
    }
    takeLog();
    logView();
    draw();
    window.requestAnimationFrame(frame);
    // The game's own moments come to the log also while the browser draws no frames.
    window.setInterval(function () {
      module._zweb_advance(game, now());
      takeLog();
    }, 100);
  }

  BalloonSkyModule().then(run);
})();
