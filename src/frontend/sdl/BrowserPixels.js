// The density the game draws at in a browser: the page's choice (Module.pixelRatio, see
// web/page.js) where it makes one, for SDL's window and the page's canvas must agree.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    if (typeof Module['pixelRatio'] === 'function') return Module['pixelRatio']();
    return (typeof devicePixelRatio === 'number' && devicePixelRatio) || 1.0;
  }
});
