// The page's JavaScript values as the program holds them: each a number, its place in a table here,
// for as long as the program keeps it. A few plain functions instead of a general binding, whose
// run-time and start-up cost more than the whole window.
mergeInto(LibraryManager.library, {
  $kartiniJs: {
    // Place 0 is undefined, the program's value before it holds another. (Written here as an empty
    // table: the library's tables are copied into the script, and an undefined in one is lost.)
    values: [],
    free: [],
    args: [],
    text: '',
    keep: function(value) {
      if (kartiniJs.values.length == 0) {
        kartiniJs.values.push(undefined);
      }
      var handle = kartiniJs.free.length ? kartiniJs.free.pop() : kartiniJs.values.length;
      kartiniJs.values[handle] = value;
      return handle;
    },
    name: function(pointer, length) {
      return UTF8ToString(pointer, length);
    },
  },
  kartini_js_global__deps: ['$kartiniJs'],
  kartini_js_global: function(name, length) {
    return kartiniJs.keep(globalThis[kartiniJs.name(name, length)]);
  },
  kartini_js_copy__deps: ['$kartiniJs'],
  kartini_js_copy: function(handle) {
    return kartiniJs.keep(kartiniJs.values[handle]);
  },
  kartini_js_release__deps: ['$kartiniJs'],
  kartini_js_release: function(handle) {
    if (handle > 0) {
      kartiniJs.values[handle] = undefined;
      kartiniJs.free.push(handle);
    }
  },
  kartini_js_string__deps: ['$kartiniJs'],
  kartini_js_string: function(pointer, length) {
    return kartiniJs.keep(UTF8ToString(pointer, length));
  },
  kartini_js_number__deps: ['$kartiniJs'],
  kartini_js_number: function(number) {
    return kartiniJs.keep(number);
  },
  kartini_js_boolean__deps: ['$kartiniJs'],
  kartini_js_boolean: function(value) {
    return kartiniJs.keep(!!value);
  },
  kartini_js_object__deps: ['$kartiniJs'],
  kartini_js_object: function() {
    return kartiniJs.keep({});
  },
  kartini_js_get__deps: ['$kartiniJs'],
  kartini_js_get: function(handle, key) {
    return kartiniJs.keep(kartiniJs.values[handle][kartiniJs.values[key]]);
  },
  kartini_js_get_named__deps: ['$kartiniJs'],
  kartini_js_get_named: function(handle, name, length) {
    return kartiniJs.keep(kartiniJs.values[handle][kartiniJs.name(name, length)]);
  },
  kartini_js_get_index__deps: ['$kartiniJs'],
  kartini_js_get_index: function(handle, index) {
    return kartiniJs.keep(kartiniJs.values[handle][index]);
  },
  kartini_js_set_named__deps: ['$kartiniJs'],
  kartini_js_set_named: function(handle, name, length, value) {
    kartiniJs.values[handle][kartiniJs.name(name, length)] = kartiniJs.values[value];
  },
  kartini_js_to_number__deps: ['$kartiniJs'],
  kartini_js_to_number: function(handle) {
    return +kartiniJs.values[handle];
  },
  kartini_js_to_boolean__deps: ['$kartiniJs'],
  kartini_js_to_boolean: function(handle) {
    return kartiniJs.values[handle] ? 1 : 0;
  },
  // A string's length in UTF-8; kartini_js_take_text then copies it out.
  kartini_js_text_length__deps: ['$kartiniJs'],
  kartini_js_text_length: function(handle) {
    kartiniJs.text = String(kartiniJs.values[handle]);
    return lengthBytesUTF8(kartiniJs.text);
  },
  kartini_js_take_text__deps: ['$kartiniJs'],
  kartini_js_take_text: function(pointer, size) {
    stringToUTF8(kartiniJs.text, pointer, size);
    kartiniJs.text = '';
  },
  kartini_js_kind__deps: ['$kartiniJs'],
  kartini_js_kind: function(handle) {
    var value = kartiniJs.values[handle];
    return value === undefined ? 0 : value === null ? 1 : 2;
  },
  kartini_js_same__deps: ['$kartiniJs'],
  kartini_js_same: function(one, other) {
    return kartiniJs.values[one] === kartiniJs.values[other] ? 1 : 0;
  },
  kartini_js_push__deps: ['$kartiniJs'],
  kartini_js_push: function(handle) {
    kartiniJs.args.push(kartiniJs.values[handle]);
  },
  kartini_js_call__deps: ['$kartiniJs'],
  kartini_js_call: function(handle, name, length) {
    var target = kartiniJs.values[handle];
    var args = kartiniJs.args;
    kartiniJs.args = [];
    return kartiniJs.keep(target[kartiniJs.name(name, length)].apply(target, args));
  },
  kartini_js_new__deps: ['$kartiniJs'],
  kartini_js_new: function(handle) {
    var args = kartiniJs.args;
    kartiniJs.args = [];
    return kartiniJs.keep(new (Function.prototype.bind.apply(
        kartiniJs.values[handle], [null].concat(args)))());
  },
  // A function for the page to call, which hands its first argument to the program's `callback`.
  kartini_js_function__deps: ['$kartiniJs'],
  kartini_js_function: function(callback) {
    return kartiniJs.keep(function(argument) {
      {{{ makeDynCall('vi', 'callback') }}}(kartiniJs.keep(argument));
    });
  },
});
