// An on/off control the width of its pane: label, optional key chips and a line of explanation
// at the left, the switch at the right. It is one button, named by its label alone; the
// explanation is its description.
import { useId } from "preact/hooks";

export interface ToggleProps {
  label: string;
  sub: string;
  /** The hotkey as one text, keys separated by spaces ("Ctrl Alt L"). */
  keys?: string;
  on: boolean;
  onToggle(): void;
}

/** One chip per key of a hotkey text. */
function keyChips(keys: string): string[] {
  return keys.split(" ").filter((key) => key !== "");
}

export function Toggle({ label, sub, keys, on, onToggle }: ToggleProps) {
  const id = useId();
  return (
    <button
      type="button"
      role="switch"
      aria-checked={on}
      aria-labelledby={`${id}-label`}
      aria-describedby={keys ? `${id}-keys ${id}-sub` : `${id}-sub`}
      class={on ? "mb-toggle on" : "mb-toggle"}
      onClick={onToggle}
    >
      <span class="txt">
        <span class="row">
          <span class="label" id={`${id}-label`}>
            {label}
          </span>
          {keys && (
            <span class="keys" id={`${id}-keys`}>
              {keyChips(keys).map((key) => (
                <kbd key={key}>{key}</kbd>
              ))}
            </span>
          )}
        </span>
        <span class="sub" id={`${id}-sub`}>
          {sub}
        </span>
      </span>
      <span class="knob" aria-hidden="true" />
    </button>
  );
}
