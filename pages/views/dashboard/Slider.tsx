// A range input and its value label. It reports every value while it is dragged, not only
// where it is let go, so the pet follows the thumb.
import { sliderFill } from "./sliderValues";

export interface SliderProps {
  /** The input's accessible name ("Size", "Opacity", "Nap after"). */
  label: string;
  value: number;
  min: number;
  max: number;
  step: number;
  /** The value as the label beside the track shows it (and screen readers read it). */
  text: string;
  onValue(value: number): void;
}

export function Slider({ label, value, min, max, step, text, onValue }: SliderProps) {
  const fill = sliderFill(value, min, max);
  return (
    <div class="mb-slider">
      <input
        type="range"
        aria-label={label}
        aria-valuetext={text}
        min={min}
        max={max}
        step={step}
        value={value}
        style={{ "--p": `${fill}%` }}
        onInput={(event) => {
          const next = Number((event.currentTarget as HTMLInputElement).value);
          if (Number.isFinite(next)) onValue(next);
        }}
      />
      <span class="val" aria-hidden="true">
        {text}
      </span>
    </div>
  );
}
