// The bunny, in two layers: the back layer (cotton tail, body, hind feet, head with ears) goes
// behind the desk, the front layer (forelegs) over it so the paws rest on and press the keys.
// It is drawn directly in scene units.
import type { ComponentChildren } from "preact";
import { useMemo } from "preact/hooks";
import type { Pose } from "../../engine/pose";
import { Arms } from "../figure/Arm";
import { useCheeks } from "../figure/Cheeks";
import { earTurns, type EarTransforms } from "../figure/ears";
import type { FigureProps } from "../figure/figure";
import { FigureBack, type FigureRims } from "../figure/FigureBack";
import { hindFeet, leftFootHidden } from "../figure/hindFeet";
import { Rim } from "../figure/Rim";
import { RoundEye } from "../figure/RoundEye";
import { useEyes, type EyePose } from "../figure/useEyes";
import { usePalette } from "../figure/usePalette";
import { Whiskers } from "../figure/Whiskers";
import { pathD } from "../../model/path";
import { bunnyPalette, type BunnyPalette } from "./bunnyColors";
import { bunnyBusy } from "./bunnyMotion";
import { BunnyMouth } from "./BunnyMouth";
import {
  BUNNY_BIB,
  BUNNY_BODY,
  BUNNY_CHEEKS,
  BUNNY_DUTCH_BODY,
  BUNNY_DUTCH_HEAD_LEFT,
  BUNNY_DUTCH_HEAD_RIGHT,
  BUNNY_EAR_LEFT,
  BUNNY_EAR_PIVOTS,
  BUNNY_EAR_RIGHT,
  BUNNY_EYE_R,
  BUNNY_EYES,
  BUNNY_FEET,
  BUNNY_FOOT_RX,
  BUNNY_FOOT_RY,
  BUNNY_HEAD,
  BUNNY_HIGHLIGHT,
  BUNNY_INNER_EAR_LEFT,
  BUNNY_INNER_EAR_RIGHT,
  BUNNY_LOP_EAR_LEFT,
  BUNNY_LOP_EAR_RIGHT,
  BUNNY_LOP_STRIPE_LEFT,
  BUNNY_LOP_STRIPE_RIGHT,
  BUNNY_MUZZLE,
  BUNNY_NECK,
  BUNNY_NOSE,
  BUNNY_TAIL,
  BUNNY_WHISKERS,
} from "./bunnyShapes";

// Outlines are constant: written out once, not on every frame.
const HEAD_D = pathD(BUNNY_HEAD);
const BODY_D = pathD(BUNNY_BODY);
const BIB_D = pathD(BUNNY_BIB);
const EAR_D = { left: pathD(BUNNY_EAR_LEFT), right: pathD(BUNNY_EAR_RIGHT) };
const INNER_EAR_D = { left: pathD(BUNNY_INNER_EAR_LEFT), right: pathD(BUNNY_INNER_EAR_RIGHT) };
const LOP_EAR_D = { left: pathD(BUNNY_LOP_EAR_LEFT), right: pathD(BUNNY_LOP_EAR_RIGHT) };
const LOP_STRIPE_D = { left: pathD(BUNNY_LOP_STRIPE_LEFT), right: pathD(BUNNY_LOP_STRIPE_RIGHT) };
const DUTCH_BODY_D = pathD(BUNNY_DUTCH_BODY);
const DUTCH_HEAD_D = pathD(BUNNY_DUTCH_HEAD_LEFT) + pathD(BUNNY_DUTCH_HEAD_RIGHT);
const NOSE_D = pathD(BUNNY_NOSE);
const HIGHLIGHT_D = pathD(BUNNY_HIGHLIGHT);
const WHISKERS_D = pathD(BUNNY_WHISKERS);

/** Width of the fine rim round the silhouette of fur that needs one (scene units). */
const RIM_W = 1.2;
/** The upright ears' outward splay at rest, degrees. */
const EAR_SPLAY = 6;
/** How much further the upright ears lean out while the bunny sleeps, degrees. */
const EAR_DROOP_ASLEEP = 10;
/** How far a twitch flicks the right upright ear outward, degrees. */
const EAR_TWITCH = 16;
/** The cheek blush, the same pink on every coat. */
const CHEEK_BLUSH = "#f7a3b5";

type EarPose = Pick<Pose, "ear" | "earL" | "earR" | "twitch" | "bob" | "mood">;

/**
 * Upright ears stand splayed outward and droop further out in sleep, and a twitch flicks the
 * right one out; lop ears swing outward together as the body bobs down. A positive `earL` or
 * `earR` turns that ear outward (the left ear counter-clockwise, the right one clockwise).
 */
export function bunnyEarTransforms(pose: EarPose, lop: boolean): EarTransforms {
  let angleL: number;
  let angleR: number;
  if (lop) {
    angleL = 1.3 * pose.ear + 5 * pose.bob + 0.8 * pose.earL;
    angleR = 1.3 * pose.ear - 5 * pose.bob - 0.8 * pose.earR;
  } else {
    const droop = pose.mood === "asleep" ? EAR_DROOP_ASLEEP : 0;
    angleL = -EAR_SPLAY + 1.1 * pose.ear - droop - pose.earL;
    angleR = EAR_SPLAY + 1.1 * pose.ear + EAR_TWITCH * pose.twitch + droop + pose.earR;
  }
  return earTurns(angleL, angleR, lop ? BUNNY_EAR_PIVOTS.lop : BUNNY_EAR_PIVOTS.upright);
}

export function BunnyFigure({ pose, layer, colors, idPrefix }: FigureProps) {
  const palette = usePalette(colors, bunnyPalette);
  if (layer === "front") {
    return (
      <Arms
        pose={pose}
        idPrefix={idPrefix}
        fill={palette.fur}
        edgeColor={palette.edge}
        paws={palette.paw}
        pawEdge={palette.edge}
        pads={palette.coat.inner}
      />
    );
  }
  return <BunnyBack pose={pose} palette={palette} idPrefix={idPrefix} />;
}

/**
 * The back layer. Each part is built once per change of the pose fields it reads (and of the
 * colours), so an unchanged part is the same element as last frame and the renderer skips it;
 * the per-frame placements are single transforms on the few groups that carry them.
 */
function BunnyBack({ pose, palette, idPrefix }: { pose: Pose; palette: BunnyPalette; idPrefix: string }) {
  const lop = palette.coat.lop;
  const ears = bunnyEarTransforms(pose, lop);
  const leftHidden = leftFootHidden(pose.lean);
  const { mouth } = pose;

  const clips = useMemo(() => bunnyClips(palette, idPrefix), [palette, idPrefix]);
  // Only upright ears are rimmed with the silhouette: the rims follow them, not the lop ears.
  const rimEarL = lop ? undefined : ears.left;
  const rimEarR = lop ? undefined : ears.right;
  const rims = useMemo(() => bunnyRims(palette, idPrefix, rimEarL, rimEarR), [palette, idPrefix, rimEarL, rimEarR]);
  const tail = useMemo(() => bunnyTail(palette), [palette]);
  const body = useMemo(() => bunnyBody(palette, idPrefix), [palette, idPrefix]);
  const feet = useMemo(() => bunnyFeet(palette, leftHidden), [palette, leftHidden]);
  const uprightEars = useMemo(
    () => (lop ? null : bunnyUprightEars(palette, ears.left, ears.right)),
    [palette, lop, ears.left, ears.right],
  );
  const head = useMemo(() => bunnyHead(palette, idPrefix), [palette, idPrefix]);
  const cheeks = useCheeks(BUNNY_CHEEKS.x, BUNNY_CHEEKS.y, CHEEK_BLUSH, pose);
  // Round pupils stay round: the bunny's eyes do not read the pose's roundness.
  const eyePair = useEyes(pose, 0, palette, bunnyEyes);
  const nose = useMemo(() => bunnyNose(palette), [palette]);
  const mouthShape = useMemo(() => <BunnyMouth mouth={mouth} line={palette.line} />, [mouth, palette]);
  const whiskers = useMemo(
    () => <Whiskers d={WHISKERS_D} color={palette.whisker} width={0.9} />,
    [palette],
  );
  const lopEars = useMemo(
    () => (lop ? bunnyLopEars(palette, ears.left, ears.right) : null),
    [palette, lop, ears.left, ears.right],
  );

  return (
    <FigureBack
      {...{ pose, rims, tail, body, feet }}
      neck={BUNNY_NECK}
      figureClass="mb-bunny"
      busy={bunnyBusy(pose)}
      defs={clips}
      head={
        <>
          {uprightEars}
          {head}
          {cheeks}
          {eyePair}
          {nose}
          {mouthShape}
          {whiskers}
          {lopEars}
        </>
      }
    />
  );
}

function bunnyEyes(pose: EyePose, palette: BunnyPalette) {
  return BUNNY_EYES.map((e, i) => (
    <RoundEye key={i} cx={e.x} cy={e.y} r={BUNNY_EYE_R} pose={pose} iris={palette.iris} lid={palette.ear} line={palette.eyeLine} />
  ));
}

/**
 * The head's clip holds its markings (Dutch sides, muzzle, sheen) inside its outline; the body's
 * is needed only by the Dutch coat's dark lower body, the one marking that reaches past it.
 * Neither follows a moving part, so neither is rebuilt while the bunny moves.
 */
function bunnyClips(palette: BunnyPalette, idPrefix: string) {
  const dutch = palette.coat.dutch !== undefined;
  return (
    <defs>
      <clipPath id={`${idPrefix}-head`}>
        <path d={HEAD_D} />
      </clipPath>
      {dutch && (
        <clipPath id={`${idPrefix}-body`}>
          <path d={BODY_D} />
        </clipPath>
      )}
      {dutch && palette.rims.dutch && (
        <>
          <clipPath id={`${idPrefix}-rim-dutch-head`}>
            <path d={DUTCH_HEAD_D} />
          </clipPath>
          <clipPath id={`${idPrefix}-rim-dutch-body`}>
            <path d={DUTCH_BODY_D} />
          </clipPath>
        </>
      )}
    </defs>
  );
}

/** One outline stroked as a rim, optionally confined to a clip region. */
function rimStroke(key: string, color: string, d: string, clip?: string, transform?: string) {
  return (
    <path key={key} d={d} stroke={color} transform={transform} clip-path={clip ? `url(#${clip})` : undefined} />
  );
}

/**
 * The rims of body, ears and head, as strokes of twice the rim's width to be drawn beneath all
 * fur. The Dutch pattern's dark regions get a lighter rim of their own, confined to them, over
 * the light fur's darker one.
 */
function bunnyRims(palette: BunnyPalette, idPrefix: string, earLeft: string | undefined, earRight: string | undefined): FigureRims | null {
  const { fur, ear, dutch } = palette.rims;
  if (!fur && !ear && !dutch) return null;
  // Lop ears carry their own edge, all round (see `bunnyLopEars`).
  const earRims = ear && !palette.coat.lop;
  const group = (children: ComponentChildren) => <Rim width={RIM_W}>{children}</Rim>;
  return {
    body: group([
      fur && rimStroke("fur", fur, BODY_D),
      dutch && rimStroke("dutch", dutch, BODY_D, `${idPrefix}-rim-dutch-body`),
    ]),
    head: group([
      earRims && rimStroke("ear-l", ear, EAR_D.left, undefined, earLeft),
      earRims && rimStroke("ear-r", ear, EAR_D.right, undefined, earRight),
      fur && rimStroke("fur", fur, HEAD_D),
      dutch && rimStroke("dutch", dutch, HEAD_D, `${idPrefix}-rim-dutch-head`),
    ]),
  };
}

/** The cotton tail; its rim, when it needs one, rings the four puffs as one. */
function bunnyTail(palette: BunnyPalette) {
  const rim = palette.rims.tail;
  return (
    <g class="mb-tail">
      {rim && (
        <g class="mb-rim" fill="none" stroke={rim} stroke-width={2 * RIM_W}>
          {BUNNY_TAIL.map((c, i) => (
            <circle key={i} cx={c.cx} cy={c.cy} r={c.r} />
          ))}
        </g>
      )}
      <g fill={palette.tail}>
        {BUNNY_TAIL.map((c, i) => (
          <circle key={i} cx={c.cx} cy={c.cy} r={c.r} />
        ))}
      </g>
    </g>
  );
}

/** The body, the Dutch coat's dark lower half and the light chest bib. */
function bunnyBody(palette: BunnyPalette, idPrefix: string) {
  const { dutch, light } = palette.coat;
  const bib = <path d={BIB_D} fill={light} />;
  return (
    <>
      <path d={BODY_D} fill={palette.fur} />
      {dutch ? (
        <g clip-path={`url(#${idPrefix}-body)`}>
          <path d={DUTCH_BODY_D} fill={dutch} />
          {bib}
        </g>
      ) : (
        // The bib lies inside the body outline: it needs no clip.
        bib
      )}
    </>
  );
}

/**
 * The hind feet, each with two toe lines; the left one hides behind the body while it leans far
 * left. Feet light enough to melt into a light desktop, where they stick out past the body, get
 * their own rim beneath them, which also keeps them apart from the light fur they sit on.
 */
function bunnyFeet(palette: BunnyPalette, leftHidden: boolean) {
  const rim = palette.rims.paw;
  return hindFeet(BUNNY_FEET, leftHidden, (f) => (
    <>
      {rim && (
        <ellipse cx={f.x} cy={f.y} rx={BUNNY_FOOT_RX} ry={BUNNY_FOOT_RY} fill="none" stroke={rim} stroke-width={2 * RIM_W} />
      )}
      <ellipse cx={f.x} cy={f.y} rx={BUNNY_FOOT_RX} ry={BUNNY_FOOT_RY} fill={palette.paw} />
      <path
        d={f.toes.map((x) => `M${x} 245V250`).join("")}
        stroke={palette.edge}
        stroke-width={1}
        stroke-linecap="round"
      />
    </>
  ));
}

function bunnyUprightEars(palette: BunnyPalette, earLeft: string | undefined, earRight: string | undefined) {
  return (
    <g class="mb-upright-ears">
      <g class="mb-ear-l" transform={earLeft}>
        <path d={EAR_D.left} fill={palette.ear} />
        <path d={INNER_EAR_D.left} fill={palette.coat.inner} />
      </g>
      <g class="mb-ear-r" transform={earRight}>
        <path d={EAR_D.right} fill={palette.ear} />
        <path d={INNER_EAR_D.right} fill={palette.coat.inner} />
      </g>
    </g>
  );
}

/** The head and its markings: the Dutch coat's dark sides, then the muzzle and the sheen. */
function bunnyHead(palette: BunnyPalette, idPrefix: string) {
  const { dutch, light } = palette.coat;
  return (
    <>
      <path d={HEAD_D} fill={palette.fur} />
      <g clip-path={`url(#${idPrefix}-head)`}>
        {dutch && <path d={DUTCH_HEAD_D} fill={dutch} />}
        {palette.muzzle > 0 && (
          <ellipse
            class="mb-muzzle"
            cx={BUNNY_MUZZLE.cx}
            cy={BUNNY_MUZZLE.cy}
            rx={BUNNY_MUZZLE.rx}
            ry={BUNNY_MUZZLE.ry}
            fill={light}
            fill-opacity={palette.muzzle}
          />
        )}
        <path
          d={HIGHLIGHT_D}
          fill="none"
          stroke="#ffffff"
          stroke-width={7}
          stroke-linecap="round"
          stroke-opacity={palette.highlight}
        />
      </g>
    </>
  );
}

/** The nose, in a group the scene's motion writes the sniff onto: it carries no transform of its own. */
function bunnyNose(palette: BunnyPalette) {
  const color = palette.coat.nose;
  return (
    <g class="mb-nose">
      <path d={NOSE_D} fill={color} stroke={color} stroke-width={1} stroke-linejoin="round" />
    </g>
  );
}

/** Width of the edge that keeps a lop ear apart from the face of the same fur it hangs over. */
const LOP_EDGE_W = 1.1;

/**
 * Lop ears hang in front of the face, each with its pink stripe. An ear is the colour of the
 * face beneath it, so each carries a fine edge all round, painted beneath its fill at twice its
 * width: the rim's shade where the fur needs one (so the edge runs on into the head's rim),
 * else the edge shade of the legs.
 */
function bunnyLopEars(palette: BunnyPalette, earLeft: string | undefined, earRight: string | undefined) {
  const ear = (side: "l" | "r", d: string, stripe: string, transform: string | undefined) => (
    <g class={`mb-ear-${side}`} transform={transform}>
      <path d={d} fill={palette.ear} stroke={palette.rims.ear ?? palette.edge} stroke-width={2 * LOP_EDGE_W} stroke-linejoin="round" paint-order="stroke" />
      <path
        d={stripe}
        fill="none"
        stroke={palette.coat.inner}
        stroke-width={5}
        stroke-linecap="round"
        stroke-opacity={0.8}
      />
    </g>
  );
  return (
    <g class="mb-lop-ears">
      {ear("l", LOP_EAR_D.left, LOP_STRIPE_D.left, earLeft)}
      {ear("r", LOP_EAR_D.right, LOP_STRIPE_D.right, earRight)}
    </g>
  );
}
