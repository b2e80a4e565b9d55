import { render } from "preact";
import { PetView } from "./views/PetView";

// Until the page picks its body from the window, every page load shows the pet view.
render(<PetView />, document.getElementById("root")!);
