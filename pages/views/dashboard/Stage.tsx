// The stage: what the pet looks like now (title and size), the live preview, and the dock.
// The preview is a full pet scene with its own behaviour engine, fed by the same global input
// as the pet window, so it types along too; it has no background press, so it never moves a
// window.
//
// Unlike the pet window's page, the preview does not rest while nobody can see the pet: that
// news is about the pet window, and the dashboard is a window of its own, open while the user
// looks at it (a full-screen program over the pet may leave it in view on another monitor).
// When the session is locked or the display is off, it is hidden with every other window.
import type { DemoAction } from "../../engine/demo";
import { PetScene } from "../../scene/PetScene";
import type { Settings } from "../../settings";
import { Dock } from "./Dock";
import { percentLabel } from "./sliderValues";
import { usePreviewScale } from "./usePreviewScale";

export interface StageProps {
  settings: Settings;
  title: string;
  onPlay(action: DemoAction): void;
}

export function Stage({ settings, title, onPlay }: StageProps) {
  const [area, scale] = usePreviewScale<HTMLDivElement>();
  return (
    <section class="mb-stage" aria-labelledby="mb-stage-title">
      <div class="mb-stage-head">
        <div>
          <div class="mb-eyebrow">Live preview</div>
          <h2 class="mb-title" id="mb-stage-title">
            {title}
          </h2>
        </div>
        <div class="mb-size">
          <span class="mb-sr">Size </span>
          {percentLabel(settings.scale)}
        </div>
      </div>
      <div class="mb-canvas" ref={area}>
        <div class="mb-glow" aria-hidden="true" />
        <PetScene settings={settings} scale={scale} source="global" idPrefix="preview" />
      </div>
      <Dock onPlay={onPlay} />
    </section>
  );
}
