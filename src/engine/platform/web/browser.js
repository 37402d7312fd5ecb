// The browser's side of the platform layer, linked in as an Emscripten library. browser.h declares it for C++.
mergeInto(LibraryManager.library, {
  $Page: {
    nextId: 1,
    posts: {},
    elements: {},

    // Beyond 2 the eye gains little and a phone's battery loses much. A phone's pages are laid out small, and at 1.5
    // their text is still sharp, with little more than half the pixels of 2 to draw each frame.
    pixelRatio: function () {
      var most = (Module['arguments'] || []).indexOf('-phone') >= 0 ? 1.5 : 2;
      return Math.min(window.devicePixelRatio || 1, most);
    },

    give: function (text) {
      return text === null || text === undefined ? 0 : allocateUTF8(text);
    },

    reportSize: function () {
      var canvas = Module['canvas'];
      var ratio = Page.pixelRatio();
      var width = Math.max(1, Math.round(canvas.clientWidth * ratio));
      var height = Math.max(1, Math.round(canvas.clientHeight * ratio));
      // Setting a size clears the canvas, even the size that it has.
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      // The page gives the canvas the device's safe area as its scroll padding, where it can be read and does nothing.
      var style = getComputedStyle(canvas);
      var inset = function (side) {
        return Math.round((parseFloat(style.getPropertyValue('scroll-padding-' + side)) || 0) * ratio);
      };
      _OnResize(width, height, inset('left'), inset('top'), inset('right'), inset('bottom'), !!document.fullscreenElement);
    },

    listenToPointer: function (canvas) {
      // In the order of PointerInput::Action.
      ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'pointerleave'].forEach(function (name, action) {
        canvas.addEventListener(name, function (event) {
          var isMouse = event.pointerType === 'mouse';
          if (isMouse ? event.button > 0 : name === 'pointerleave') return;
          if (name === 'pointerdown') canvas.setPointerCapture(event.pointerId);
          var ratio = Page.pixelRatio();
          _OnPointer(action, event.clientX * ratio, event.clientY * ratio, isMouse ? 0 : 1 + (event.pointerId & 0xffffff));
        });
      });
      canvas.addEventListener('wheel', function (event) {
        event.preventDefault();
        var notch = event.deltaMode === WheelEvent.DOM_DELTA_PIXEL ? 100 : 3;
        var ratio = Page.pixelRatio();
        _OnWheel(event.clientX * ratio, event.clientY * ratio, event.deltaX / notch, event.deltaY / notch);
      }, { passive: false });
      canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
    },

    listenToKeys: function () {
      window.addEventListener('keydown', function (event) {
        if (event.target instanceof HTMLInputElement) return;
        var key = allocateUTF8(event.key);
        _OnKey(key, event.shiftKey, event.ctrlKey || event.metaKey, Array.from(event.key).length === 1);
        _free(key);
      });
    },

    // A browser lets sound start only from a tap or a key.
    wakeSound: function () {
      var context = AL.currentCtx && AL.currentCtx.audioCtx;
      if (context && context.state !== 'running') context.resume();
    },

    add: function (element) {
      var id = Page.nextId++;
      element.className = 'over-game';
      element.style.display = 'none';
      document.body.appendChild(element);
      Page.elements[id] = element;
      return id;
    },
  },
  $Page__deps: ['$AL'],

  // The files after the first download, fetched a few at a time in the order of later.json.
  $Files: {
    AtOnce: 4,
    // What a page or a battle waits for may go in one more, and take the place of fetches that have gone quiet, so
    // that fetches stalled on a dead line cannot hold it.
    ForWaited: 1,
    FirstPause: 1000,
    LongestPause: 30000,
    // Answers that say the file is not there, as after a new version went up; after this many it is given up. Any
    // other failure is the line's or a busy server's, and is tried again.
    Missing: [404, 410],
    GoneAfter: 3,
    // A fetch that brings nothing for this long has stalled, as on a line that went dead without closing.
    IdleLimit: 15000,
    // Fetches on their way that have brought nothing for this long say that the line is down, long before they stall.
    QuietLimit: 3000,
    // While a file waited for is in its pause and none is on its way, it is tried this often, so that a server that
    // is back is noticed soon.
    ProbeEvery: 2000,
    // By place, each file that has not come; its state is queued, fetching, pausing or gone.
    waiting: {},
    queue: [],
    came: [],
    fetching: 0,
    // Each fetch on its way, with its watch.
    active: [],
    // Counts the hurries, so that a file's `hurried` tells which was asked for last.
    hurries: 0,
    // How many fetches have brought their file. One that did since a file's pause began shows that the line works.
    fetched: 0,
    // When a fetch last brought anything, or when the first of those on their way began.
    heardAt: 0,
    // The timer of the next try of a file waited for, while every such file is in its pause.
    probe: 0,

    next: function () {
      while (Files.queue.length && navigator.onLine !== false) {
        var head = Files.queue[0];
        var room = Files.fetching < Files.AtOnce + (head.hurried ? Files.ForWaited : 0);
        if (!room && !(head.hurried && Files.makeRoom(head.hurried))) break;
        Files.fetch(Files.queue.shift());
      }
      Files.keepProbing();
    },

    // Ends a fetch that has gone quiet and was asked for before, or not at all; it goes back to the queue untried.
    makeRoom: function (hurried) {
      var now = Date.now();
      var quiet = Files.active.filter(function (fetching) {
        return !fetching.watch.yielded && (fetching.entry.hurried || 0) < hurried &&
          now - fetching.watch.heardAt >= Files.QuietLimit;
      })[0];
      if (quiet) quiet.watch.yield();
      return !!quiet;
    },

    // Ahead of the others, or after those that were hurried.
    enqueue: function (entry, first) {
      clearTimeout(entry.pause);
      entry.state = 'queued';
      var at = 0;
      while (!first && at < Files.queue.length && Files.queue[at].hurried) at++;
      Files.queue.splice(at, 0, entry);
    },

    fetch: function (entry) {
      entry.state = 'fetching';
      if (!Files.fetching) Files.heardAt = Date.now();
      Files.fetching++;
      var watch = Files.watch();
      var fetching = { entry: entry, watch: watch };
      Files.active.push(fetching);
      fetch(entry.url, { signal: watch.signal }).then(function (response) {
        return Files.take(entry, response, watch.heard);
      }).then(function (body) {
        Files.check(entry, body);
        Files.store(entry, body);
      }).catch(function (error) {
        if (watch.yielded) return Files.enqueue(entry, false);
        Files.failed(entry, watch.stalled ? new Error('it brought nothing for ' + Files.IdleLimit + ' ms') : error);
      }).then(function () {
        watch.end();
        Files.active.splice(Files.active.indexOf(fetching), 1);
        Files.fetching--;
        Files.next();
      });
    },

    // Ends a fetch once it has brought nothing for IdleLimit, or when it yields its place; `heard` tells it that
    // something came.
    watch: function () {
      var abort = new AbortController();
      var watch = { signal: abort.signal, stalled: false, yielded: false, timer: 0, heardAt: Date.now() };
      var arm = function () {
        clearTimeout(watch.timer);
        watch.timer = setTimeout(function () {
          watch.stalled = true;
          abort.abort();
        }, Files.IdleLimit);
      };
      watch.heard = function () {
        Files.heardAt = watch.heardAt = Date.now();
        arm();
      };
      watch.yield = function () {
        watch.yielded = true;
        abort.abort();
      };
      watch.end = function () { clearTimeout(watch.timer); };
      arm();
      return watch;
    },

    // The answer's body, once its status and length show that it is the file.
    take: function (entry, response, heard) {
      heard();
      if (!response.ok) {
        if (Files.Missing.indexOf(response.status) >= 0) entry.answers++;
        throw new Error('the answer was ' + response.status);
      }
      // A host that answers for a missing name with some other file, such as its index page.
      var length = response.headers.get('Content-Length');
      entry.encoded = !!response.headers.get('Content-Encoding');
      if (length !== null && !entry.encoded && Number(length) !== entry.size) {
        entry.answers++;
        throw new Error('the answer was another file, of ' + length + ' bytes');
      }
      return Files.read(response.body.getReader(), heard);
    },

    check: function (entry, body) {
      // A packed body that was cut short fails to unpack, so one unpacked whole is another file.
      if (body.byteLength !== entry.size && entry.encoded) {
        entry.answers++;
        throw new Error('the answer was another file, of ' + body.byteLength + ' bytes unpacked');
      }
      // A connection that dropped can end a plain body early without an error.
      if (body.byteLength !== entry.size) throw new Error('it came cut short');
    },

    // A file that the server plainly lacks is given up; any other is tried again after a pause that grows.
    failed: function (entry, error) {
      entry.tries++;
      if (entry.answers >= Files.GoneAfter) {
        console.warn(entry.path + ' could not be fetched, as ' + error.message + '; it is no longer there.');
        entry.state = 'gone';
        return;
      }
      var pause = Math.min(Files.FirstPause * Math.pow(2, entry.tries - 1), Files.LongestPause);
      console.warn(entry.path + ' could not be fetched, as ' + error.message + '; trying again in ' + pause + ' ms.');
      entry.state = 'pausing';
      entry.pausedAt = Files.fetched;
      entry.pause = setTimeout(function () {
        Files.enqueue(entry, false);
        Files.next();
      }, pause);
    },

    // The whole body, telling of each piece as it comes.
    read: function (reader, heard) {
      var pieces = [];
      var length = 0;
      var more = function () {
        return reader.read().then(function (piece) {
          if (piece.done) return;
          heard();
          pieces.push(piece.value);
          length += piece.value.byteLength;
          return more();
        });
      };
      return more().then(function () {
        var body = new Uint8Array(length);
        var at = 0;
        pieces.forEach(function (piece) {
          body.set(piece, at);
          at += piece.byteLength;
        });
        return body;
      });
    },

    // Whether the fetches on their way have brought nothing for a while, as on a dead line.
    quiet: function () {
      return Files.fetching > 0 && Date.now() - Files.heardAt >= Files.QuietLimit;
    },

    // A file that a page or a battle needs goes ahead of the others. One in its pause is tried again only once the line
    // has shown that it works, as trying it on a line that is still down would only make its next pause longer.
    hurry: function (place) {
      var entry = Files.waiting[place];
      if (!entry || entry.state === 'fetching' || entry.state === 'gone') return;
      entry.hurried = ++Files.hurries;
      if (entry.state === 'pausing' && entry.pausedAt === Files.fetched) return Files.keepProbing();
      if (entry.state === 'queued') Files.queue.splice(Files.queue.indexOf(entry), 1);
      Files.enqueue(entry, true);
      Files.next();
    },

    // Only a fetch tells a server that is back from one still down, so while every file that is waited for is in its
    // pause, one of them goes every few seconds, whatever its pause.
    keepProbing: function () {
      if (!Files.probe && Files.probed())
        Files.probe = setTimeout(function () {
          Files.probe = 0;
          var first = Files.probed();
          if (first && navigator.onLine !== false) Files.enqueue(first, true);
          Files.next();
        }, Files.ProbeEvery);
    },

    // The first file waited for when none such is on its way or queued.
    probed: function () {
      var waited = Object.keys(Files.waiting).map(function (path) { return Files.waiting[path]; })
        .filter(function (entry) { return entry.hurried && entry.state !== 'gone'; });
      var paused = waited.every(function (entry) { return entry.state === 'pausing'; });
      return paused ? waited[0] : undefined;
    },

    // The line is back: what was pausing for it is tried at once.
    online: function () {
      Object.keys(Files.waiting).forEach(function (path) {
        var entry = Files.waiting[path];
        if (entry.state === 'pausing') Files.enqueue(entry, false);
      });
      Files.next();
    },

    store: function (entry, bytes) {
      var place = '/' + entry.path;
      FS.mkdirTree(place.slice(0, place.lastIndexOf('/')));
      FS.writeFile(place, bytes);
      delete Files.waiting[entry.path];
      Files.came.push(entry.path);
      Files.fetched++;
      // The line works, so what is needed and pausing need not wait out its pause.
      Object.keys(Files.waiting).forEach(function (path) {
        var waiting = Files.waiting[path];
        if (waiting.state === 'pausing' && waiting.hurried) Files.enqueue(waiting, true);
      });
      _OnFilesCame();
    },
  },
  $Files__deps: ['$FS'],

  BrowserListen: function () {
    var canvas = Module['canvas'];
    Page.reportSize();
    window.addEventListener('resize', Page.reportSize);
    Page.listenToPointer(canvas);
    Page.listenToKeys();
    window.addEventListener('pointerup', Page.wakeSound);
    window.addEventListener('keydown', Page.wakeSound);
    document.addEventListener('visibilitychange', function () { _OnHidden(document.hidden); });
  },
  // The other functions lean on this one, which is always linked, to bring Page in.
  BrowserListen__deps: ['$Page'],

  BrowserAddress: function () { return Page.give(location.href); },
  BrowserLanguage: function () { return Page.give(navigator.language); },
  BrowserIsMobile: function () { return matchMedia('(pointer: coarse)').matches; },
  BrowserOpen: function (address) { window.open(UTF8ToString(address), '_blank', 'noopener'); },

  BrowserStorageFault: function () {
    try {
      localStorage.length;
      return 0;
    } catch (error) {
      return Page.give(String(error));
    }
  },
  BrowserStorageGet: function (key) { return Page.give(localStorage.getItem(UTF8ToString(key))); },
  BrowserStorageSet: function (key, text) {
    try {
      localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
      return 0;
    } catch (error) {
      return Page.give(String(error));
    }
  },

  BrowserPost: function (url, headers, body, bodySize) {
    var id = Page.nextId++;
    var post = (Page.posts[id] = { status: 0, text: '', abort: new AbortController() });
    var lines = UTF8ToString(headers).split('\n');
    var pairs = [];
    for (var i = 0; i + 1 < lines.length; i += 2) pairs.push([lines[i], lines[i + 1]]);
    fetch(UTF8ToString(url), {
      method: 'POST',
      headers: pairs,
      body: HEAPU8.slice(body, body + bodySize),
      redirect: 'manual',
      credentials: 'omit',
      signal: post.abort.signal,
    }).then(function (response) {
      return response.text().then(function (text) {
        post.text = text;
        // A browser hides which redirect it was.
        post.status = response.type === 'opaqueredirect' ? 302 : response.status;
      });
    }).catch(function (error) {
      post.text = String(error);
      post.status = -1;
    });
    return id;
  },
  BrowserPostStatus: function (id) { return Page.posts[id].status; },
  BrowserPostText: function (id) { return Page.give(Page.posts[id].text); },
  BrowserPostEnd: function (id) {
    if (Page.posts[id].status === 0) Page.posts[id].abort.abort();
    delete Page.posts[id];
  },

  BrowserFilesStart: function () {
    var listed = JSON.parse(FS.readFile('/later.json', { encoding: 'utf8' }));
    listed.forEach(function (entry) {
      entry.state = 'queued';
      entry.tries = 0;
      entry.answers = 0;
      Files.waiting[entry.path] = entry;
    });
    Files.queue = listed;
    addEventListener('online', Files.online);
    // For tests and the benchmark, which count what is still to come.
    Module['files'] = Files;
    Files.next();
  },
  BrowserFilesStart__deps: ['$Files'],
  BrowserFileComing: function (place) { return !!Files.waiting[UTF8ToString(place)]; },
  BrowserFileHurry: function (place) { Files.hurry(UTF8ToString(place)); },
  BrowserFileStalled: function (place) {
    var entry = Files.waiting[UTF8ToString(place)];
    return !!entry && (entry.tries > 0 || navigator.onLine === false || Files.quiet());
  },
  BrowserFileGone: function (place) {
    var entry = Files.waiting[UTF8ToString(place)];
    return !!entry && entry.state === 'gone';
  },
  BrowserFilesTake: function () {
    var came = Files.came.join('\n');
    Files.came = [];
    return came ? Page.give(came) : 0;
  },

  BrowserCreateLink: function (address) {
    var link = document.createElement('a');
    link.href = UTF8ToString(address);
    link.target = '_blank';
    link.rel = 'noopener';
    return Page.add(link);
  },
  BrowserCreateInput: function (kind, placeholder, length, value) {
    var input = document.createElement('input');
    // In the order of WebPage::InputKind.
    input.inputMode = ['email', 'numeric', 'text'][kind];
    input.autocomplete = ['email', 'one-time-code', 'off'][kind];
    input.autocapitalize = ['off', 'off', 'sentences'][kind];
    input.placeholder = UTF8ToString(placeholder);
    input.maxLength = length;
    input.value = UTF8ToString(value);
    input.addEventListener('keydown', function (event) {
      if (event.key === 'Enter' && !event.isComposing) input.submitted = true;
    });
    return Page.add(input);
  },
  BrowserPlace: function (id, x, y, width, height) {
    var element = Page.elements[id];
    var ratio = Page.pixelRatio();
    var shown = width > 0 && height > 0;
    element.style.cssText = !shown ? 'display: none' :
      'left:' + x / ratio + 'px;top:' + y / ratio + 'px;width:' + width / ratio + 'px;height:' + height / ratio + 'px';
    // A hidden element cannot take the focus, so a request from before its first placing has waited.
    if (shown && element.wantsFocus) {
      element.wantsFocus = false;
      element.focus();
    }
  },
  BrowserRemove: function (id) {
    Page.elements[id].remove();
    delete Page.elements[id];
  },
  BrowserRead: function (id) { return Page.give(Page.elements[id].value); },
  BrowserWrite: function (id, text) { Page.elements[id].value = UTF8ToString(text); },
  BrowserFocus: function (id) {
    var element = Page.elements[id];
    element.focus();
    element.wantsFocus = document.activeElement !== element;
  },
  BrowserHasFocus: function (id) { return document.activeElement === Page.elements[id]; },
  BrowserTakeSubmit: function (id) {
    var submitted = !!Page.elements[id].submitted;
    Page.elements[id].submitted = false;
    return submitted;
  },
});
