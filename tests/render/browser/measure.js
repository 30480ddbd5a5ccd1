// Measures what a reader of the HTML log sees once the page has loaded and leaves the result as
// JSON in the body's data-measure attribute, where a --dump-dom run of the browser can read it.
(function () {
  function box(element) {
    if (!element) return null;
    const r = element.getBoundingClientRect();
    return {left: r.left, top: r.top, right: r.right, bottom: r.bottom,
            width: r.width, height: r.height};
  }

  // The panel rectangles of a drawing, from the clip paths its curves are cut by, in page pixels
  // as the browser maps the drawing's own coordinates.
  function clipBoxes(svg) {
    const ctm = svg.getScreenCTM();
    const used = new Set(Array.from(svg.querySelectorAll('path[stroke-linejoin="round"][clip-path]'))
        .map(function (curve) { return curve.getAttribute('clip-path'); }));
    return Array.from(svg.querySelectorAll('clipPath')).filter(function (clip) {
      return used.has('url(#' + clip.id + ')');
    }).map(function (clip) {
      const rect = clip.querySelector('rect');
      const x = parseFloat(rect.getAttribute('x') || '0');  // left out where it is 0
      const width = parseFloat(rect.getAttribute('width'));
      return {left: ctm.a * x + ctm.e,
              right: ctm.a * (x + width) + ctm.e};
    });
  }

  // The first or last text of a drawing, scrolled into view, and whether the browser finds that
  // text just inside the top and the bottom of its box: whether a reader sees it whole, not cut
  // at the drawing's edge or covered by what follows.
  function edgeLabel(svg, first) {
    const texts = svg ? svg.querySelectorAll('text') : [];
    if (texts.length === 0) return null;
    const text = texts[first ? 0 : texts.length - 1];
    text.scrollIntoView({block: 'center'});
    const r = text.getBoundingClientRect();
    const drawing = svg.getBoundingClientRect();
    const x = (r.left + r.right) / 2;
    const hit = function (y) { return document.elementFromPoint(x, y) === text; };
    return {text: text.textContent, top: r.top, bottom: r.bottom, drawing_top: drawing.top,
            drawing_bottom: drawing.bottom, seen_at_top: hit(r.top + 1),
            seen_at_bottom: hit(r.bottom - 1)};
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
      curve_cells: Array.from(document.querySelectorAll('.track .curve')).map(function (e) {
        return {text: e.textContent, color: getComputedStyle(e).color,
                title_color: getComputedStyle(e.querySelector('strong')).color,
                range_color: getComputedStyle(e.querySelector('small')).color,
                cell: Array.from(document.querySelectorAll('.track')).indexOf(e.parentElement)};
      }),
      logo: logo ? {box: box(logo), complete: logo.complete, natural_width: logo.naturalWidth}
                 : null,
      errors: window.__strataPageErrors || ['error capture did not run'],
    };
    // Scrolled to last, as it moves the page under the boxes measured above.
    const segments = document.querySelectorAll('svg.segment');
    result.first_label = edgeLabel(segments[0], true);
    result.last_label = edgeLabel(segments[segments.length - 1], false);
    document.body.setAttribute('data-measure', JSON.stringify(result));
  }

  if (document.readyState === 'complete') {
    measure();
  } else {
    window.addEventListener('load', measure);
  }
})();
