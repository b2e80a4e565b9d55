// The page entry: one document for every window. It picks the body once, from the window's
// label hosted or the address's `view` query standalone. The pet window loads the pet view
// alone; the dashboard and the embed page come in chunks of their own, so a pet that runs
// all day carries none of their code.
import { render } from "preact";
import { pageBridge } from "./bridge";
import { PetView } from "./views/pet/PetView";
import { bodyFor, rootClassFor, viewName } from "./views/route";

const bridge = pageBridge();
const view = viewName(bridge.hosted, bridge.label, location.search);
const rootClass = rootClassFor(view, bridge.hosted);
if (rootClass) document.documentElement.classList.add(rootClass);

const root = document.getElementById("root")!;
const failed = (error: unknown) => console.error("Mimble: the page could not be loaded", error);
switch (bodyFor(view, bridge.hosted)) {
  case "dashboard":
    import("./views/dashboard/Dashboard").then(({ Dashboard }) => render(<Dashboard />, root), failed);
    break;
  case "embed":
    import("./views/embed/EmbedPage").then(({ EmbedPage }) => render(<EmbedPage />, root), failed);
    break;
  default:
    render(<PetView />, root);
}
