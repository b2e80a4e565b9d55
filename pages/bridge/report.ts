/**
 * Hands an exception thrown by an event handler to the page's error reporting without
 * breaking the delivery to the other handlers, as the browser does for event listeners.
 */
export function reportHandlerError(error: unknown): void {
  const scope = globalThis as { reportError?: (e: unknown) => void };
  if (typeof scope.reportError === "function") {
    scope.reportError(error);
  } else {
    console.error(error);
  }
}
