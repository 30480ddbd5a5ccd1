// Measures the section's page once it has loaded, in page pixels, and leaves the result as JSON in
// the body's data-measure attribute for a --dump-dom run of the browser: the section's box, every
// segment's box, the panels its curves are cut to, and the two ends of every curve as drawn.
(function () {
  function box(element) {
    const r = element.getBoundingClientRect();
    return {left: r.left + window.scrollX, top: r.top + window.scrollY,
            right: r.right + window.scrollX, bottom: r.bottom + window.scrollY,
            width: r.width, height: r.height};
  }
  function onPage(svg, point) {
    const p = point.matrixTransform(svg.getScreenCTM());
    return {x: p.x + window.scrollX, y: p.y + window.scrollY};
  }
  const segments = Array.from(document.querySelectorAll('svg.segment')).map(function (svg) {
    const ctm = svg.getScreenCTM();
    const curves = Array.from(svg.querySelectorAll('path[stroke-linejoin="round"]'));
    return {
      box: box(svg),
      panels: Array.from(svg.querySelectorAll('clipPath rect')).map(function (rect) {
        const x = parseFloat(rect.getAttribute('x') || '0');
        const width = parseFloat(rect.getAttribute('width'));
        return {left: ctm.a * x + ctm.e + window.scrollX,
                right: ctm.a * (x + width) + ctm.e + window.scrollX};
      }),
      curves: curves.map(function (path) {
        const length = path.getTotalLength();
        return {stroke: path.getAttribute('stroke'),
                first: onPage(svg, path.getPointAtLength(0)),
                last: onPage(svg, path.getPointAtLength(length))};
      })
    };
  });
  const result = {
    errors: window.__strataPageErrors || [],
    viewport: window.innerWidth,
    scroll_width: document.scrollingElement.scrollWidth,
    section: box(document.querySelector('.section')),
    segments: segments
  };
  document.body.setAttribute('data-measure', JSON.stringify(result));
})();
