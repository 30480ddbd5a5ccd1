// Measures what a reader of the HTML log sees once the page has loaded and leaves the result as
// JSON in the body's data-measure attribute, where a --dump-dom run of the browser can read it.
(function () {
  function box(element) {
    if (!element) return null;
    const r = element.getBoundingClientRect();
    return {left: r.left, top: r.top, right: r.right, bottom: r.bottom,
            width: r.width, height: r.height};
  }

  // The panel rectangles of a drawing, from its clip paths, in page pixels as the browser maps
  // the drawing's own coordinates.
  function clipBoxes(svg) {
    const ctm = svg.getScreenCTM();
    return Array.from(svg.querySelectorAll('clipPath > rect')).map(function (rect) {
      const x = parseFloat(rect.getAttribute('x') || '0');  // left out where it is 0
      const width = parseFloat(rect.getAttribute('width'));
      return {left: ctm.a * x + ctm.e,
              right: ctm.a * (x + width) + ctm.e};
    });
  }

  function measure() {
    const log = document.querySelector('.log');
    const drawings = Array.from(log.children).filter(function (e) {
      return e.tagName.toLowerCase() === 'svg';
    });
    const firstSegment = document.querySelector('svg.segment');
    const logo = document.querySelector('img.cvn-logo');
    const result = {
      viewport: window.innerWidth,
      log: box(log),
      tracks: box(document.querySelector('.tracks')),
      cells: Array.from(document.querySelectorAll('.tracks > .track')).map(box),
      drawings: drawings.map(function (svg) {
        return {cls: svg.getAttribute('class'), height_attr: svg.getAttribute('height'),
                svg_namespace: svg.namespaceURI === 'http://www.w3.org/2000/svg',
                curves: svg.querySelectorAll('path[stroke-linejoin="round"]').length, box: box(svg)};
      }),
      panels: firstSegment ? clipBoxes(firstSegment) : [],
      footer: box(document.querySelector('footer.footer-attribution')),
      logo: logo ? {box: box(logo), complete: logo.complete, natural_width: logo.naturalWidth}
                 : null,
      errors: window.__strataPageErrors || ['error capture did not run'],
    };
    document.body.setAttribute('data-measure', JSON.stringify(result));
  }

  if (document.readyState === 'complete') {
    measure();
  } else {
    window.addEventListener('load', measure);
  }
})();
