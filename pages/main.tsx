import { render } from "preact";

// Placeholder entry until the pet view and routing exist.
function App() {
  return <div class="mb-stage">Mimble</div>;
}

render(<App />, document.getElementById("app")!);
