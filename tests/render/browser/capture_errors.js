// Collects every error the page raises while it loads: script errors, resources that fail to
// load, security policy violations and console.error calls. Runs first, in the head.
(function () {
  const errors = [];
  window.__strataPageErrors = errors;
  window.addEventListener('error', function (event) {
    if (event.target && event.target !== window) {
      const source = event.target.src || event.target.href || event.target.tagName;
      errors.push('failed to load ' + String(source).slice(0, 80));
    } else {
      errors.push(String(event.message));
    }
  }, true);
  window.addEventListener('unhandledrejection', function (event) {
    errors.push('unhandled rejection: ' + String(event.reason));
  });
  document.addEventListener('securitypolicyviolation', function (event) {
    errors.push('security policy: ' + event.violatedDirective);
  });
  const consoleError = console.error;
  console.error = function () {
    errors.push(Array.prototype.map.call(arguments, String).join(' '));
    return consoleError.apply(console, arguments);
  };
})();
