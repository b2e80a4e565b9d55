// The dog, in two layers: the back layer (tail, body, hind feet, collar and tag, head) goes
// behind the desk, the front layer (forelegs) over it so the paws rest on and press the keys.
// It is drawn directly in scene units; its coats differ in ear style and markings.
import type { ComponentChildren } from "preact";
import { useMemo } from "preact/hooks";
import type { Pose } from "../../engine/pose";
import { Arms } from "../figure/Arm";
import { armFrom, armShape, reachOutFor } from "../../model/arm";
import { clamp } from "../../model/clamp";
import { useCheeks } from "../figure/Cheeks";
import { earTurns, type EarTransforms } from "../figure/ears";
import type { FigureProps } from "../figure/figure";
import { FigureBack } from "../figure/FigureBack";
import { hindFeet, leftFootHidden } from "../figure/hindFeet";
import { Rim } from "../figure/Rim";
import { RoundEye } from "../figure/RoundEye";
import { useEyes, type EyePose } from "../figure/useEyes";
import { usePalette } from "../figure/usePalette";
import { LEG_SLIM } from "../../model/geometry";
import { num, rotateAbout, svgMatrix, type Matrix } from "../../model/matrix";
import { pathD } from "../../model/path";
import { dogPalette, type DogPalette } from "./dogColors";
import { WAG_MS, wagPeriodMs } from "./dogMotion";
import { DogMouth, dogMouthKind } from "./DogMouth";
import {
  DOG_BIB,
  DOG_BLAZE,
  DOG_BODY,
  DOG_BODY_SPOTS,
  DOG_CHEEKS,
  DOG_CHIN_SHADOW,
  DOG_COLLAR_D,
  DOG_EAR_FOLD_LEFT,
  DOG_EAR_FOLD_RIGHT,
  DOG_EAR_FUR_LEFT,
  DOG_EAR_FUR_RIGHT,
  DOG_EAR_PIVOTS,
  DOG_EAR_SHADOW_LEFT,
  DOG_EAR_SHADOW_RIGHT,
  DOG_EYE_R,
  DOG_EYES,
  DOG_FEATHER,
  DOG_FEET,
  DOG_FOOT_R,
  DOG_FLOPPY_EAR_LEFT,
  DOG_FLOPPY_EAR_RIGHT,
  DOG_FOLD_LINE_LEFT,
  DOG_FOLD_LINE_RIGHT,
  DOG_HAUNCH_R,
  DOG_HAUNCHES,
  DOG_HEAD,
  DOG_HEAD_SPOTS,
  DOG_MUZZLE,
  DOG_NECK,
  DOG_NOSE,
  DOG_PERKY_EAR_LEFT,
  DOG_PERKY_EAR_RIGHT,
  DOG_PERKY_INNER_LEFT,
  DOG_PERKY_INNER_RIGHT,
  DOG_TAG_PIVOT,
  DOG_TAIL,
  DOG_TAIL_TIP,
  DOG_TUFT_LEFT,
  DOG_TUFT_RIGHT,
} from "./dogShapes";

// Outlines are constant: written out once, not on every frame.
const HEAD_D = pathD(DOG_HEAD);
const BODY_D = pathD(DOG_BODY);
const BIB_D = pathD(DOG_BIB);
const MUZZLE_D = pathD(DOG_MUZZLE);
const CHIN_D = pathD(DOG_CHIN_SHADOW);
const NOSE_D = pathD(DOG_NOSE);
const BLAZE_D = pathD(DOG_BLAZE);
const TUFTS_D = pathD([...DOG_TUFT_LEFT, ...DOG_TUFT_RIGHT]);
const EAR_SHADOWS_D = pathD([...DOG_EAR_SHADOW_LEFT, ...DOG_EAR_SHADOW_RIGHT]);
const TAIL_D = pathD(DOG_TAIL);
const TAIL_TIP_D = pathD(DOG_TAIL_TIP);
const FEATHER_D = pathD(DOG_FEATHER);
const EARS_D = {
  floppy: { left: pathD(DOG_FLOPPY_EAR_LEFT), right: pathD(DOG_FLOPPY_EAR_RIGHT) },
  perky: { left: pathD(DOG_PERKY_EAR_LEFT), right: pathD(DOG_PERKY_EAR_RIGHT) },
} as const;
const INNER_EAR_D = { left: pathD(DOG_PERKY_INNER_LEFT), right: pathD(DOG_PERKY_INNER_RIGHT) };
const EAR_FUR_D = { left: pathD(DOG_EAR_FUR_LEFT), right: pathD(DOG_EAR_FUR_RIGHT) };
const FOLD_D = { left: pathD(DOG_EAR_FOLD_LEFT), right: pathD(DOG_EAR_FOLD_RIGHT) };
const FOLD_LINE_D = { left: pathD(DOG_FOLD_LINE_LEFT), right: pathD(DOG_FOLD_LINE_RIGHT) };
const HIGHLIGHT_D = "M142 46Q160 34 186 38";

/** Width of the fine rim round the silhouette of fur that needs one (scene units). */
const RIM_W = 1.4;
/** A floppy ear never swings further than this either way, degrees. */
export const FLOPPY_EAR_MAX_DEG = 9;
const INNER_EAR = "#f4b8a8";
const PADS = "#e9a3a8";

type EarStyle = DogPalette["coat"]["earStyle"];
type EarPose = Pick<Pose, "ear" | "earL" | "earR" | "twitch" | "bob">;

/**
 * The ears' turns in degrees. Floppy ears swing outward together as the body bobs down, but
 * only so far: they hang from the crown and would otherwise lift off the head. Perky ears
 * flick outward on a twitch. A positive `earL`/`earR` turns that ear outward either way.
 */
export function dogEarAngles(pose: EarPose, style: EarStyle): { left: number; right: number } {
  if (style === "floppy") {
    const m = FLOPPY_EAR_MAX_DEG;
    return {
      left: clamp(1.5 * pose.ear + 7 * pose.bob + 0.8 * pose.earL, -m, m),
      right: clamp(1.5 * pose.ear - 7 * pose.bob - 0.8 * pose.earR, -m, m),
    };
  }
  return {
    left: 0.4 * pose.ear - 10 * pose.twitch - pose.earL,
    right: 0.4 * pose.ear + 12 * pose.twitch + pose.earR,
  };
}

/** Each ear's transform attribute (none while it hangs straight). */
export function dogEarTransforms(pose: EarPose, style: EarStyle): EarTransforms {
  const a = dogEarAngles(pose, style);
  return earTurns(a.left, a.right, DOG_EAR_PIVOTS[style]);
}

/**
 * The tail group's classes: the scene's motion wags a tail fast for a happy, busy or panting
 * dog, not at all for a sleeping one, and at the calm pace otherwise.
 */
export function dogWagClass(pose: Pick<Pose, "eyes" | "mood" | "habit">): string {
  const period = wagPeriodMs(pose);
  if (period === null) return "mb-wag";
  return period === WAG_MS.fast ? "mb-wag is-wagging-fast" : "mb-wag is-wagging";
}

/** The tag swings against the head's tilt and with the bob, about where it hangs. */
export function dogTagTransform(pose: Pick<Pose, "tilt" | "bob">): Matrix {
  return rotateAbout(-1.5 * pose.tilt + 8 * pose.bob, DOG_TAG_PIVOT.x, DOG_TAG_PIVOT.y);
}

export function DogFigure({ pose, layer, colors, idPrefix }: FigureProps) {
  const palette = usePalette(colors, dogPalette);
  if (layer === "front") return <DogFront pose={pose} palette={palette} idPrefix={idPrefix} />;
  return <DogBack pose={pose} palette={palette} idPrefix={idPrefix} />;
}

/**
 * The forelegs, shaded as the body is; the gradient is defined here so the layer stands alone.
 * The legs draw no edge, so while the left one reaches out over the desktop toward the mouse,
 * fur that would melt into the desktop gets its rim there, fading in with the reach.
 */
function DogFront({ pose, palette, idPrefix }: { pose: Pose; palette: DogPalette; idPrefix: string }) {
  const id = `${idPrefix}-legshade`;
  const rim = palette.rims.fur;
  const reach = rim ? reachOutFor(pose.lean) : 0;
  const { x, y, press } = pose.leftPaw;
  const lean = pose.lean;
  const reachRim = useMemo(
    () =>
      rim && reach > 0 ? (
        <path
          class="mb-rim"
          d={armShape(armFrom(-1, lean), { x, y, press }, -1, LEG_SLIM).edge}
          fill="none"
          stroke={rim}
          stroke-width={2 * RIM_W}
          stroke-linejoin="round"
          stroke-opacity={num(reach, 3)}
        />
      ) : null,
    [rim, reach, lean, x, y, press],
  );
  const defs = useMemo(
    () => (
      <defs>
        <linearGradient id={id} gradientUnits="userSpaceOnUse" x1={0} y1={104} x2={0} y2={250}>
          <stop offset="0" stop-color={palette.fur} />
          <stop offset="1" stop-color={palette.bodyBottom} />
        </linearGradient>
      </defs>
    ),
    [id, palette],
  );
  return (
    <>
      {defs}
      {reachRim}
      <Arms
        pose={pose}
        idPrefix={idPrefix}
        fill={`url(#${id})`}
        edgeColor={palette.outline}
        edgeW={0}
        spots={palette.coat.spots}
        paws={palette.paw}
        pawEdge={palette.pawEdge}
        pads={PADS}
      />
    </>
  );
}

// Parts that never change: one element each for the figure's life, which the renderer skips.
const RING = (
  <rect
    x={145}
    y={121}
    width={8}
    height={7}
    rx={1.5}
    fill="none"
    stroke="#d7d2c4"
    stroke-width={1.5}
    transform="rotate(14 149 124.5)"
  />
);
const TAG = (
  <>
    <path d="M170 129V131" stroke="#c99526" stroke-width={1.4} />
    <circle cx={170} cy={136.5} r={5.6} fill="#f2c14e" stroke="#c99526" stroke-width={1.2} />
    <path
      d="M167.6 136l1.6 1.6l3 -3"
      fill="none"
      stroke="#c99526"
      stroke-width={1.1}
      stroke-linecap="round"
      stroke-linejoin="round"
    />
  </>
);
const NOSTRILS_AND_SHINE = (
  <>
    <g fill="#000000" fill-opacity={0.55}>
      <ellipse cx={164.5} cy={95} rx={2.4} ry={1.4} transform="rotate(25 164.5 95)" />
      <ellipse cx={175.5} cy={95} rx={2.4} ry={1.4} transform="rotate(-25 175.5 95)" />
    </g>
    <ellipse cx={166} cy={88} rx={4.2} ry={1.8} fill="#ffffff" fill-opacity={0.42} />
  </>
);

/**
 * The back layer. It redraws on every frame the engine publishes, but most of the dog does not
 * move with the pose: each part is built once per change of the pose fields it reads (and of
 * the colours), so an unchanged part is the same element as last frame and the renderer skips
 * it. The per-frame placements are single transforms on the few groups that carry them.
 */
function DogBack({ pose, palette, idPrefix }: { pose: Pose; palette: DogPalette; idPrefix: string }) {
  const style = palette.coat.earStyle;
  const ears = dogEarTransforms(pose, style);
  const wagClass = dogWagClass(pose);
  const leftHidden = leftFootHidden(pose.lean);
  const { excite } = pose;
  const mouthKind = dogMouthKind(pose);

  const defs = useMemo(() => dogDefs(palette, idPrefix), [palette, idPrefix]);
  const rims = useMemo(() => dogRims(palette, ears.left, ears.right), [palette, ears.left, ears.right]);
  const feetRim = useMemo(() => dogFeetRim(palette, leftHidden), [palette, leftHidden]);
  const tail = useMemo(() => dogTail(palette, wagClass), [palette, wagClass]);
  const body = useMemo(() => dogBody(palette, idPrefix), [palette, idPrefix]);
  const feet = useMemo(() => dogFeet(palette, leftHidden), [palette, leftHidden]);
  const collar = useMemo(() => dogCollar(palette), [palette]);
  const earShapes = useMemo(() => dogEars(palette, idPrefix, ears.left, ears.right), [palette, idPrefix, ears.left, ears.right]);
  const head = useMemo(() => dogHead(palette, idPrefix), [palette, idPrefix]);
  const cheeks = useCheeks(DOG_CHEEKS.x, DOG_CHEEKS.y, palette.cheek, pose);
  // Round pupils stay round: the dog's eyes do not read the pose's roundness.
  const eyePair = useEyes(pose, 0, palette, dogEyes);
  const brows = useMemo(() => dogBrows(palette, excite), [palette, excite]);
  const snout = useMemo(() => dogSnout(palette), [palette]);
  const mouthShape = useMemo(() => <DogMouth kind={mouthKind} line={palette.mouthLine} />, [mouthKind, palette]);
  const folds = useMemo(() => dogFolds(palette, ears.left, ears.right), [palette, ears.left, ears.right]);

  return (
    <FigureBack
      {...{ pose, defs, tail, body, feet }}
      neck={DOG_NECK}
      figureClass="mb-dog"
      rims={rims || feetRim ? { ...rims, feet: feetRim } : null}
      neckwear={
        <>
          {collar}
          {RING}
          <g transform={svgMatrix(dogTagTransform(pose))}>{TAG}</g>
        </>
      }
      head={
        <>
          {earShapes}
          {head}
          {cheeks}
          {eyePair}
          {brows}
          {snout}
          {mouthShape}
          {folds}
        </>
      }
    />
  );
}

function dogEyes(pose: EyePose, palette: DogPalette) {
  return DOG_EYES.map((e, i) => (
    <RoundEye
      key={i}
      cx={e.x}
      cy={e.y}
      r={DOG_EYE_R}
      pose={pose}
      iris={palette.iris}
      lid={palette.fur}
      line={palette.eyeLine}
      ring={palette.eyeRing}
    />
  ));
}

/**
 * Clip regions and gradients. None of them follows the pose, so they are written once: the
 * head and body clips, the body's shading and, for floppy ears, each ear's shading from its
 * light outer edge to the dark edge against the head.
 */
function dogDefs(palette: DogPalette, idPrefix: string) {
  const floppy = palette.coat.earStyle === "floppy";
  const earStops = (
    <>
      <stop offset="0" stop-color={palette.earLight} />
      <stop offset="0.6" stop-color={palette.coat.ear} />
      <stop offset="1" stop-color={palette.earDark} />
    </>
  );
  return (
    <defs>
      <clipPath id={`${idPrefix}-head`}>
        <path d={HEAD_D} />
      </clipPath>
      <clipPath id={`${idPrefix}-body`}>
        <path d={BODY_D} />
      </clipPath>
      <linearGradient id={`${idPrefix}-bodyshade`} x1={0} y1={0} x2={0} y2={1}>
        <stop offset="0" stop-color={palette.fur} />
        <stop offset="1" stop-color={palette.bodyBottom} />
      </linearGradient>
      {floppy && (
        <>
          <linearGradient id={`${idPrefix}-ear-l`} x1={0} y1={0} x2={1} y2={0}>
            {earStops}
          </linearGradient>
          <linearGradient id={`${idPrefix}-ear-r`} x1={1} y1={0} x2={0} y2={0}>
            {earStops}
          </linearGradient>
        </>
      )}
    </defs>
  );
}

/** One colour's rim, for a coat whose fur there needs one. */
function rimStroke(color: string | undefined, outlines: ComponentChildren) {
  return color ? (
    <Rim width={RIM_W} stroke={color}>
      {outlines}
    </Rim>
  ) : null;
}

/** The rims of body, head (with its cheek tufts) and ears, for coats that need them. */
function dogRims(palette: DogPalette, earLeft: string | undefined, earRight: string | undefined) {
  const { fur, ear } = palette.rims;
  if (!fur && !ear) return null;
  const ears = EARS_D[palette.coat.earStyle];
  const tufts = palette.coat.feather || palette.coat.id === "corgi";
  return {
    body: rimStroke(fur, <path d={BODY_D} />),
    head: (
      <>
        {rimStroke(
          ear,
          <>
            <path d={ears.left} transform={earLeft} />
            <path d={ears.right} transform={earRight} />
          </>,
        )}
        {rimStroke(fur, <path d={tufts ? `${HEAD_D} ${TUFTS_D}` : HEAD_D} />)}
      </>
    ),
  };
}

/** The hind feet's rim, for paws that would melt into the desktop below the body. */
function dogFeetRim(palette: DogPalette, leftHidden: boolean) {
  return rimStroke(
    palette.rims.paw,
    DOG_FEET.map((f, i) =>
      i === 0 && leftHidden ? null : <ellipse key={i} cx={f.x} cy={f.y} rx={DOG_FOOT_R.x} ry={DOG_FOOT_R.y} />,
    ),
  );
}

/** The tail, its feathering and the corgi's light tip, in the group the scene's motion wags. */
function dogTail(palette: DogPalette, wagClass: string) {
  const { coat, rims } = palette;
  const corgi = coat.id === "corgi";
  return (
    <g class={wagClass}>
      {rimStroke(rims.fur, <path d={TAIL_D} />)}
      {rimStroke(
        rims.light,
        <>
          {coat.feather && <path d={FEATHER_D} />}
          {corgi && <path d={TAIL_TIP_D} />}
        </>,
      )}
      <path class="mb-tail-shape" d={TAIL_D} fill={palette.fur} />
      {coat.feather && <path class="mb-feather" d={FEATHER_D} fill={palette.light} />}
      {corgi && <path class="mb-tail-tip" d={TAIL_TIP_D} fill={coat.light} />}
    </g>
  );
}

const ellipses = (list: readonly (readonly [number, number, number, number])[]) =>
  list.map(([cx, cy, rx, ry]) => <ellipse key={`${cx},${cy}`} cx={cx} cy={cy} rx={rx} ry={ry} />);

/** The shaded body with its haunches, bib, spots and the shadow under the chin. */
function dogBody(palette: DogPalette, idPrefix: string) {
  const spots = palette.coat.spots;
  return (
    <>
      <path d={BODY_D} fill={`url(#${idPrefix}-bodyshade)`} />
      <g clip-path={`url(#${idPrefix}-body)`}>
        <g fill={palette.haunch}>
          {DOG_HAUNCHES.map((h) => (
            <ellipse key={h.cx} cx={h.cx} cy={h.cy} rx={DOG_HAUNCH_R.x} ry={DOG_HAUNCH_R.y} />
          ))}
        </g>
        <path d={BIB_D} fill={palette.light} />
        {spots && (
          <g class="mb-spots" fill={spots}>
            {ellipses(DOG_BODY_SPOTS)}
          </g>
        )}
        <ellipse cx={170} cy={122} rx={38} ry={10} fill={palette.deep} fill-opacity={0.22} />
      </g>
    </>
  );
}

/** The hind feet with their toe lines. */
function dogFeet(palette: DogPalette, leftHidden: boolean) {
  return hindFeet(DOG_FEET, leftHidden, (f) => (
    <>
      <ellipse cx={f.x} cy={f.y} rx={DOG_FOOT_R.x} ry={DOG_FOOT_R.y} fill={palette.paw} />
      <path
        d={`M${f.x - 4} 244V250M${f.x + 4} 244V250`}
        stroke={palette.toeLines}
        stroke-width={1}
        stroke-linecap="round"
      />
    </>
  ));
}

/** The collar band with its stitching and the shadow along its lower edge. */
function dogCollar(palette: DogPalette) {
  return (
    <>
      <path d={DOG_COLLAR_D} fill="none" stroke={palette.coat.collar} stroke-width={7.5} stroke-linecap="round" />
      <path
        d="M138 118Q170 135 202 118"
        fill="none"
        stroke="#ffffff"
        stroke-opacity={0.45}
        stroke-width={0.9}
        stroke-dasharray="2.5 2.5"
      />
      <path d="M136 121.8Q170 139.8 204 121.8" fill="none" stroke="#000000" stroke-opacity={0.14} stroke-width={2} />
    </>
  );
}

/** The ears behind the head: shaded floppy ears, or perky ears with pink insides and fur. */
function dogEars(palette: DogPalette, idPrefix: string, earLeft: string | undefined, earRight: string | undefined) {
  if (palette.coat.earStyle === "floppy") {
    return (
      <>
        <path class="mb-ear-l" d={EARS_D.floppy.left} fill={`url(#${idPrefix}-ear-l)`} transform={earLeft} />
        <path class="mb-ear-r" d={EARS_D.floppy.right} fill={`url(#${idPrefix}-ear-r)`} transform={earRight} />
      </>
    );
  }
  return (
    <>
      <g fill={palette.coat.ear}>
        <path class="mb-ear-l" d={EARS_D.perky.left} transform={earLeft} />
        <path class="mb-ear-r" d={EARS_D.perky.right} transform={earRight} />
      </g>
      <g class="mb-inner-ears" fill={INNER_EAR}>
        <path d={INNER_EAR_D.left} transform={earLeft} />
        <path d={INNER_EAR_D.right} transform={earRight} />
      </g>
      <g fill="none" stroke={palette.coat.light} stroke-width={1.3} stroke-linecap="round" stroke-opacity={0.9}>
        <path d={EAR_FUR_D.left} transform={earLeft} />
        <path d={EAR_FUR_D.right} transform={earRight} />
      </g>
    </>
  );
}

/**
 * The head and what lies on its fur, clipped to it: blaze, spots, the floppy ears' shadows, a
 * soft highlight, brow patches, muzzle and the shadow under it; then the cheek tufts.
 */
function dogHead(palette: DogPalette, idPrefix: string) {
  const { coat } = palette;
  const tufts = coat.feather || coat.id === "corgi";
  return (
    <>
      <path d={HEAD_D} fill={palette.fur} />
      <g clip-path={`url(#${idPrefix}-head)`}>
        {coat.blaze && <path class="mb-blaze" d={BLAZE_D} fill={coat.light} />}
        {coat.spots && (
          <g class="mb-spots" fill={coat.spots}>
            {ellipses(DOG_HEAD_SPOTS)}
          </g>
        )}
        {coat.earStyle === "floppy" && (
          <path
            d={EAR_SHADOWS_D}
            fill="none"
            stroke={palette.deep}
            stroke-width={9}
            stroke-linecap="round"
            stroke-opacity={0.28}
          />
        )}
        <path
          d={HIGHLIGHT_D}
          fill="none"
          stroke="#ffffff"
          stroke-width={8}
          stroke-linecap="round"
          stroke-opacity={palette.dark ? 0.07 : 0.22}
        />
        <g fill={palette.brow} fill-opacity={0.5}>
          <ellipse cx={152} cy={64} rx={11} ry={5} />
          <ellipse cx={188} cy={64} rx={11} ry={5} />
        </g>
        <path d={MUZZLE_D} fill={palette.light} />
        <path d={CHIN_D} fill={palette.deep} fill-opacity={0.18} />
      </g>
      {tufts && <path class="mb-tufts" d={TUFTS_D} fill={palette.fur} />}
    </>
  );
}

/** Eyebrows that rise with typing excitement. */
function dogBrows(palette: DogPalette, excite: number) {
  const e = excite;
  const y = (base: number, k: number) => num(base - k * e, 2);
  const d =
    `M144 ${y(59, 3)}Q152 ${y(55, 3)} 159 ${y(59, 2)}` + `M181 ${y(59, 2)}Q188 ${y(55, 3)} 196 ${y(59, 3)}`;
  return (
    <path d={d} fill="none" stroke={palette.browLine} stroke-width={2.4} stroke-linecap="round" stroke-opacity={0.85} />
  );
}

/** Whisker dots on the muzzle, and the nose with its nostrils and shine. */
function dogSnout(palette: DogPalette) {
  return (
    <>
      <g fill={palette.whiskerDots}>
        {[
          [156, 100],
          [153, 104],
          [157, 107],
          [184, 100],
          [187, 104],
          [183, 107],
        ].map(([cx, cy]) => (
          <circle key={`${cx},${cy}`} cx={cx} cy={cy} r={0.9} />
        ))}
      </g>
      <path d={NOSE_D} fill={palette.nose} />
      {NOSTRILS_AND_SHINE}
    </>
  );
}

/** The floppy ears' folded roots, over everything else of the head. */
function dogFolds(palette: DogPalette, earLeft: string | undefined, earRight: string | undefined) {
  if (palette.coat.earStyle !== "floppy") return null;
  const fold = (side: "left" | "right", transform: string | undefined) => (
    <g transform={transform}>
      <path d={FOLD_D[side]} fill={palette.earLight} />
      <path
        d={FOLD_LINE_D[side]}
        fill="none"
        stroke={palette.earDark}
        stroke-opacity={0.45}
        stroke-width={1.4}
        stroke-linecap="round"
      />
    </g>
  );
  return (
    <>
      {fold("left", earLeft)}
      {fold("right", earRight)}
    </>
  );
}
