// The cat, in two layers: the back layer (tail, body, hind feet, collar and bell, head) goes
// behind the desk, the front layer (forelegs) over it so the paws rest on and press the keys.
import type { ComponentChildren } from "preact";
import { useMemo } from "preact/hooks";
import type { Pose } from "../../engine/pose";
import { Arms } from "../figure/Arm";
import type { EarTransforms } from "../figure/ears";
import type { FigureProps } from "../figure/figure";
import { FigureBack, type FigureRims } from "../figure/FigureBack";
import { hindFeet, leftFootHidden } from "../figure/hindFeet";
import { useEyes, type EyePose } from "../figure/useEyes";
import { usePalette } from "../figure/usePalette";
import { Whiskers } from "../figure/Whiskers";
import { chain, num, rotateAbout, scaleAbout, svgMatrix, translate, type Matrix, type Point } from "../../model/matrix";
import { pathD } from "../../model/path";
import { catPalette, type CatPalette, type RimStroke } from "./catColors";
import { CatEye } from "./CatEye";
import { CatMouth } from "./CatMouth";
import {
  CAT_BODY,
  CAT_EAR_JOINTS,
  CAT_EAR_LEFT,
  CAT_EAR_RIGHT,
  CAT_EYES,
  CAT_FACE_DROP,
  CAT_FEET,
  CAT_HEAD,
  CAT_INNER_EAR_LEFT,
  CAT_INNER_EAR_RIGHT,
  CAT_NECK,
  CAT_SPOTS,
} from "./catShapes";
import { CAT_TO_SCENE } from "./catSpace";
import { CatTail } from "./CatTail";

// Outlines are constant: written out once, not on every frame.
const HEAD_D = pathD(CAT_HEAD);
const BODY_D = pathD(CAT_BODY);
const EAR_D = { left: pathD(CAT_EAR_LEFT), right: pathD(CAT_EAR_RIGHT) };
const INNER_EAR_D = { left: pathD(CAT_INNER_EAR_LEFT), right: pathD(CAT_INNER_EAR_RIGHT) };
const WHISKERS_D =
  "M142 97Q128 96 113 90M142 101Q128 102 114 100M198 97Q212 96 227 90M198 101Q212 102 226 100";
const NOSE_D = "M166 91Q170 89.5 174 91Q173.4 93.8 170 95.6Q166.6 93.8 166 91Z";
/** Width of the fine rim round the silhouette of fur that needs one (cat units). */
const RIM_W = 1.6;
/** The bell's pivot, where it hangs from the collar. */
const BELL_PIVOT = { x: 170, y: 128 } as const;
/**
 * How far the bell rises toward the collar at full sleep: the sinking chin then covers it
 * whole (it would otherwise peek out under the chin like a yellow mouth).
 */
const BELL_TUCK = 7;
const SCALE_TRANSFORM = svgMatrix(CAT_TO_SCENE);

type EarPose = Pick<Pose, "ear" | "earL" | "earR" | "twitch" | "sleep">;

/** Each ear flattens toward its base as the cat sinks into sleep, then turns about its pivot. */
export function catEarTransforms(pose: EarPose): EarTransforms {
  const squash = 1 - 0.26 * pose.sleep;
  const ear = (joint: { squash: Point; pivot: Point }, angle: number) =>
    svgMatrix(
      chain(scaleAbout(1, squash, joint.squash.x, joint.squash.y), rotateAbout(angle, joint.pivot.x, joint.pivot.y)),
    );
  return {
    left: ear(CAT_EAR_JOINTS.left, 0.3 * pose.ear - 0.6 * pose.earL),
    right: ear(CAT_EAR_JOINTS.right, 0.3 * pose.ear - 9 * pose.twitch + 0.6 * pose.earR),
  };
}

type BellPose = Pick<Pose, "tilt" | "bob" | "sleep">;

/** The bell swings against the head's tilt and with the bob, and tucks up as the cat sleeps. */
export function catBellTransform(pose: BellPose): Matrix {
  return chain(
    rotateAbout(-0.6 * pose.tilt + 4 * pose.bob, BELL_PIVOT.x, BELL_PIVOT.y),
    translate(0, -BELL_TUCK * pose.sleep),
  );
}

export function CatFigure({ pose, layer, colors, idPrefix }: FigureProps) {
  const palette = usePalette(colors, catPalette);
  if (layer === "front") {
    return (
      <Arms
        pose={pose}
        idPrefix={idPrefix}
        fill={palette.fur}
        edgeColor={palette.outline}
        paws={palette.paw}
        pawEdge={palette.pawEdge}
        pads="#f2a3b3"
      />
    );
  }
  return <CatBack pose={pose} palette={palette} idPrefix={idPrefix} />;
}

// Parts that never change: one element each for the figure's life, which the renderer skips.
const COLLAR = <path d="M134 116Q170 134 206 116" fill="none" stroke="#ff7a59" stroke-width={7} stroke-linecap="round" />;
const BELL = (
  <>
    <circle cx={170} cy={133.5} r={5.6} fill="#f6c544" stroke="#c9962a" stroke-width={1} />
    <path d="M165.5 133H174.5" stroke="#c9962a" stroke-width={1} />
    <circle cx={170} cy={136.2} r={1.3} fill="#8a6418" />
    <circle cx={168} cy={131.4} r={1.2} fill="#fff6d6" />
  </>
);
const NOSE = <path d={NOSE_D} fill="#f29bab" stroke="#f29bab" stroke-width={1} stroke-linejoin="round" />;

/**
 * The back layer. It redraws on every frame the engine publishes, but most of the cat does not
 * move with the pose: each part is built once per change of the pose fields it reads (and of
 * the colours), so an unchanged part is the same element as last frame and the renderer skips
 * it without comparing its attributes. The per-frame placements are single transforms on the
 * few groups that carry them.
 */
function CatBack({ pose, palette, idPrefix }: { pose: Pose; palette: CatPalette; idPrefix: string }) {
  const asleep = pose.mood === "asleep";
  const ears = catEarTransforms(pose);
  const leftHidden = leftFootHidden(pose.lean);
  const { mouth } = pose;

  const clips = useMemo(() => catClips(palette, idPrefix, ears.left, ears.right), [palette, idPrefix, ears.left, ears.right]);
  const tail = useMemo(
    () => (
      <g class="mb-tail">
        {palette.tailRim && <CatTail asleep={asleep} color={palette.tailRim} width={17 + 2 * RIM_W} rim />}
        <CatTail asleep={asleep} color={palette.tail} width={17} />
      </g>
    ),
    [palette, asleep],
  );
  const rims = useMemo(() => catRims(palette, idPrefix, ears.left, ears.right), [palette, idPrefix, ears.left, ears.right]);
  const body = useMemo(() => catBody(palette, idPrefix), [palette, idPrefix]);
  const feet = useMemo(() => catFeet(palette, leftHidden), [palette, leftHidden]);
  const earShapes = useMemo(() => catEars(palette, ears.left, ears.right), [palette, ears.left, ears.right]);
  const head = useMemo(() => catHead(palette, idPrefix), [palette, idPrefix]);
  const innerEars = useMemo(
    () =>
      palette.dark ? null : (
        // The inner ears never overlap, so a fill opacity each inherits draws as a group opacity.
        <g fill="#f3a7b4" fill-opacity={0.95}>
          <path d={INNER_EAR_D.left} transform={ears.left} />
          <path d={INNER_EAR_D.right} transform={ears.right} />
        </g>
      ),
    [palette, ears.left, ears.right],
  );
  // The cat's slit pupils round out as its eyes widen: they read the pose's roundness.
  const eyePair = useEyes(pose, pose.round, palette, catEyes);
  const mouthShape = useMemo(() => <CatMouth mouth={mouth} line={palette.mouthLine} />, [mouth, palette]);
  const whiskers = useMemo(
    () => <Whiskers d={WHISKERS_D} color={palette.whisker} width={1.1} />,
    [palette],
  );

  return (
    <FigureBack
      {...{ pose, rims, tail, body, feet }}
      neck={CAT_NECK}
      figureClass="mb-cat"
      transform={SCALE_TRANSFORM}
      defs={clips}
      neckwear={
        <>
          {COLLAR}
          <g transform={svgMatrix(catBellTransform(pose))}>{BELL}</g>
        </>
      }
      head={
        <>
          {earShapes}
          {head}
          {innerEars}
          <g transform={pose.sleep ? `translate(0 ${num(CAT_FACE_DROP * pose.sleep, 2)})` : undefined}>
            {eyePair}
            {NOSE}
            {mouthShape}
            {whiskers}
          </g>
        </>
      }
    />
  );
}

function catEyes(pose: EyePose, palette: CatPalette) {
  return CAT_EYES.map((e, i) => (
    <CatEye
      key={i}
      cx={e.x}
      cy={e.y}
      side={i === 0 ? -1 : 1}
      pose={pose}
      iris={palette.iris}
      slit={palette.coat.pupil === "slit"}
      colors={palette.eyes[i]!}
    />
  ));
}

/** A coat patch drawn as one of the clipped spots (the tail's tip is drawn by the tail). */
interface SpotPatch {
  spot: keyof typeof CAT_SPOTS;
  color: string;
}

const bodyPatchesOf = (palette: CatPalette) =>
  palette.coat.patches.filter((p): p is SpotPatch => p.spot === "bodyL" || p.spot === "back");
const headPatchesOf = (palette: CatPalette) =>
  palette.coat.patches.filter((p): p is SpotPatch => p.spot === "headL" || p.spot === "headR");

/**
 * Clip regions exist only for coats with patches: an unused clip that follows the ears would
 * still be rebuilt on every frame they move. A patch that colours the silhouette's rim also
 * confines its stroke of the rim to itself.
 */
function catClips(palette: CatPalette, idPrefix: string, earLeft: string | undefined, earRight: string | undefined) {
  const head = headPatchesOf(palette).length > 0;
  const body = bodyPatchesOf(palette).length > 0;
  if (!head && !body) return null;
  const rimSpots = [...palette.rims.body, ...palette.rims.head].flatMap((r) => (r.spot ? [r.spot] : []));
  return (
    <defs>
      {rimSpots.map((spot) => {
        const s = CAT_SPOTS[spot];
        return (
          <clipPath key={spot} id={`${idPrefix}-rim-${spot}`}>
            <ellipse cx={s.cx} cy={s.cy} rx={s.rx} ry={s.ry} />
          </clipPath>
        );
      })}
      {head && (
        <clipPath id={`${idPrefix}-head`}>
          <path d={HEAD_D} />
          <path d={EAR_D.left} transform={earLeft} />
          <path d={EAR_D.right} transform={earRight} />
        </clipPath>
      )}
      {body && (
        <clipPath id={`${idPrefix}-body`}>
          <path d={BODY_D} />
        </clipPath>
      )}
    </defs>
  );
}

/**
 * The rims of body, ears and head (see `catPalette`), as strokes of twice the rim's width to be
 * drawn beneath all fur; a patch's stroke is confined to the patch.
 */
function catRims(palette: CatPalette, idPrefix: string, earLeft: string | undefined, earRight: string | undefined): FigureRims | null {
  const { body, head } = palette.rims;
  if (body.length === 0 && head.length === 0) return null;
  const strokes = (list: readonly RimStroke[], outline: () => ComponentChildren) =>
    list.length === 0 ? null : (
      <g class="mb-rim" fill="none" stroke-width={2 * RIM_W} stroke-linejoin="round">
        {list.map((r) => (
          <g key={r.spot ?? "fur"} stroke={r.color} clip-path={r.spot ? `url(#${idPrefix}-rim-${r.spot})` : undefined}>
            {outline()}
          </g>
        ))}
      </g>
    );
  return {
    body: strokes(body, () => <path d={BODY_D} />),
    head: strokes(head, () => (
      <>
        <path d={EAR_D.left} transform={earLeft} />
        <path d={EAR_D.right} transform={earRight} />
        <path d={HEAD_D} />
      </>
    )),
  };
}

/** The body and its patches. */
function catBody(palette: CatPalette, idPrefix: string) {
  return furPart(BODY_D, bodyPatchesOf(palette), `${idPrefix}-body`, palette);
}

/** The hind feet, each with the curve of its toes. */
function catFeet(palette: CatPalette, leftHidden: boolean) {
  return hindFeet(CAT_FEET, leftHidden, (f) => (
    <>
      <ellipse cx={f.x} cy={f.y} rx={13} ry={8} fill={palette.paw} />
      <path
        d={`M${f.x - 12} ${f.y + 1}Q${f.x - 8} ${f.y + 8} ${f.x + 2} ${f.y + 8}`}
        fill="none"
        stroke={palette.outline}
        stroke-width={1.2}
        stroke-opacity={0.8}
      />
    </>
  ));
}

function catEars(palette: CatPalette, earLeft: string | undefined, earRight: string | undefined) {
  return (
    <g fill={palette.fur}>
      <path d={EAR_D.left} transform={earLeft} />
      <path d={EAR_D.right} transform={earRight} />
    </g>
  );
}

/** The head outline and its patches (clipped to head and ears). */
function catHead(palette: CatPalette, idPrefix: string) {
  return furPart(HEAD_D, headPatchesOf(palette), `${idPrefix}-head`, palette);
}

/** A furred outline with its patches inside clip `clipId`. */
function furPart(d: string, patches: readonly SpotPatch[], clipId: string, palette: CatPalette) {
  return (
    <>
      <path d={d} fill={palette.fur} />
      {patches.length > 0 && (
        <g clip-path={`url(#${clipId})`}>
          {patches.map((p) => {
            const s = CAT_SPOTS[p.spot];
            return <ellipse key={p.spot} cx={s.cx} cy={s.cy} rx={s.rx} ry={s.ry} fill={p.color} />;
          })}
        </g>
      )}
    </>
  );
}
