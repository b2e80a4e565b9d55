// The cat, in two layers: the back layer (tail, body, hind feet, collar and bell, head) goes
// behind the desk, the front layer (forelegs) over it so the paws rest on and press the keys.
import { useMemo } from "preact/hooks";
import { Arms } from "./Arm";
import { CAT_SCALE } from "./catalogue";
import { catPalette, type CatPalette } from "./catColors";
import { CatEye } from "./CatEye";
import { CatMouth } from "./CatMouth";
import {
  CAT_BODY,
  CAT_EAR_JOINTS,
  CAT_EAR_LEFT,
  CAT_EAR_RIGHT,
  CAT_EYES,
  CAT_FEET,
  CAT_HEAD,
  CAT_INNER_EAR_LEFT,
  CAT_INNER_EAR_RIGHT,
  CAT_NECK,
  CAT_SPOTS,
} from "./catShapes";
import { CatTail } from "./CatTail";
import { petClasses, type FigureProps } from "./figure";
import { bodyTransform, headTransform, seat, tailTransform, unleanTransform } from "./geometry";
import { chain, num, rotateAbout, scaleAbout, svgMatrix, type Point } from "./matrix";
import { pathD } from "./path";
import type { Pose } from "../engine/pose";

// Outlines are constant: written out once, not on every frame.
const HEAD_D = pathD(CAT_HEAD);
const BODY_D = pathD(CAT_BODY);
const EAR_D = { left: pathD(CAT_EAR_LEFT), right: pathD(CAT_EAR_RIGHT) };
const INNER_EAR_D = { left: pathD(CAT_INNER_EAR_LEFT), right: pathD(CAT_INNER_EAR_RIGHT) };
const WHISKERS_D =
  "M142 97Q128 96 113 90M142 101Q128 102 114 100M198 97Q212 96 227 90M198 101Q212 102 226 100";
const NOSE_D = "M166 91Q170 89.5 174 91Q173.4 93.8 170 95.6Q166.6 93.8 166 91Z";
/** Width of the fine edge light fur gets (cat units). */
const EDGE_W = 1.6;
const SCALE_TRANSFORM = svgMatrix(scaleAbout(CAT_SCALE, CAT_SCALE, seat.x, seat.y));

type EarPose = Pick<Pose, "ear" | "earL" | "earR" | "twitch" | "sleep">;

/** Each ear flattens toward its base as the cat sinks into sleep, then turns about its pivot. */
export function catEarTransforms(pose: EarPose): { left: string | undefined; right: string | undefined } {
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

export function CatFigure({ pose, layer, colors, idPrefix }: FigureProps) {
  // The colours change only when the settings do; the pose changes every frame.
  const { coatId, fur, eye } = colors;
  const palette = useMemo(() => catPalette({ coatId, fur, eye }), [coatId, fur, eye]);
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
        edgeW={2.6}
        slim={0.86}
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
  const leftFootHidden = pose.lean > 0.12;
  const { eyes, mouth, pupil, round } = pose;
  const lookX = pose.look.x;
  const lookY = pose.look.y;

  const clips = useMemo(() => catClips(palette, idPrefix, ears.left, ears.right), [palette, idPrefix, ears.left, ears.right]);
  const tail = useMemo(
    () => (
      <g class="mb-tail">
        {palette.edge && <CatTail asleep={asleep} color={palette.edge} width={17 + 2 * EDGE_W} />}
        <CatTail asleep={asleep} color={palette.tail} width={17} />
      </g>
    ),
    [palette, asleep],
  );
  const body = useMemo(() => catBody(palette, idPrefix), [palette, idPrefix]);
  const feet = useMemo(() => catFeet(palette, leftFootHidden), [palette, leftFootHidden]);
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
  const eyePair = useMemo(() => {
    const eyePose = { eyes, mouth, pupil, round, look: { x: lookX, y: lookY } };
    return CAT_EYES.map((e, i) => (
      <CatEye
        key={i}
        cx={e.x}
        cy={e.y}
        side={i === 0 ? -1 : 1}
        pose={eyePose}
        iris={palette.iris}
        fur={palette.fur}
        slit={palette.coat.pupil === "slit"}
        furLuma={palette.furLuma}
        lidLine={palette.lidLine}
      />
    ));
    // A yawn closes the eyes, so the mouth is read only as "yawning or not".
  }, [palette, eyes, mouth === "yawn", pupil, round, lookX, lookY]);
  const mouthShape = useMemo(() => <CatMouth mouth={mouth} line={palette.mouthLine} />, [mouth, palette]);
  const whiskers = useMemo(
    () => (
      <path
        class="mb-whiskers"
        d={WHISKERS_D}
        fill="none"
        stroke={palette.whisker}
        stroke-width={1.1}
        stroke-linecap="round"
        stroke-opacity={0.85}
      />
    ),
    [palette],
  );

  return (
    <g class={petClasses("mb-cat", pose.mood)} transform={SCALE_TRANSFORM}>
      {clips}
      <g transform={svgMatrix(tailTransform(pose))}>{tail}</g>
      <g transform={svgMatrix(bodyTransform(pose))}>
        <g class="mb-breathe">
          {body}
          <g transform={svgMatrix(unleanTransform(pose.lean))}>{feet}</g>
          {COLLAR}
          <g transform={`rotate(${num(-0.6 * pose.tilt + 4 * pose.bob, 2)} 170 128)`}>{BELL}</g>
          <g transform={svgMatrix(headTransform(pose, CAT_NECK))}>
            {earShapes}
            {head}
            {innerEars}
            <g transform={pose.sleep ? `translate(0 ${num(20 * pose.sleep, 2)})` : undefined}>
              {eyePair}
              {NOSE}
              {mouthShape}
              {whiskers}
            </g>
          </g>
        </g>
      </g>
    </g>
  );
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
 * still be rebuilt on every frame they move.
 */
function catClips(palette: CatPalette, idPrefix: string, earLeft: string | undefined, earRight: string | undefined) {
  const head = headPatchesOf(palette).length > 0;
  const body = bodyPatchesOf(palette).length > 0;
  if (!head && !body) return null;
  return (
    <defs>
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

/** The body, its patches and, for light fur, its edge. */
function catBody(palette: CatPalette, idPrefix: string) {
  return furPart(BODY_D, bodyPatchesOf(palette), `${idPrefix}-body`, palette);
}

/** The hind feet; the left one hides behind the body while it leans far left. */
function catFeet(palette: CatPalette, leftHidden: boolean) {
  return CAT_FEET.map((f, i) => (
    <g key={i} visibility={i === 0 && leftHidden ? "hidden" : undefined}>
      <ellipse cx={f.x} cy={f.y} rx={13} ry={8} fill={palette.paw} />
      <path
        d={`M${f.x - 12} ${f.y + 1}Q${f.x - 8} ${f.y + 8} ${f.x + 2} ${f.y + 8}`}
        fill="none"
        stroke={palette.outline}
        stroke-width={1.2}
        stroke-opacity={0.8}
      />
    </g>
  ));
}

function catEars(palette: CatPalette, earLeft: string | undefined, earRight: string | undefined) {
  return (
    <g fill={palette.fur} stroke={palette.edge} stroke-width={palette.edge ? EDGE_W : undefined} stroke-linejoin="round">
      <path d={EAR_D.left} transform={earLeft} />
      <path d={EAR_D.right} transform={earRight} />
    </g>
  );
}

/** The head outline, its patches (clipped to head and ears) and, for light fur, its edge. */
function catHead(palette: CatPalette, idPrefix: string) {
  return furPart(HEAD_D, headPatchesOf(palette), `${idPrefix}-head`, palette, "round");
}

/** A furred outline with its patches inside clip `clipId` and, for light fur, its edge. */
function furPart(
  d: string,
  patches: readonly SpotPatch[],
  clipId: string,
  palette: CatPalette,
  edgeJoin?: "round",
) {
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
      {palette.edge && <path d={d} fill="none" stroke={palette.edge} stroke-width={EDGE_W} stroke-linejoin={edgeJoin} />}
    </>
  );
}
