// The behaviour engine's public surface: the pose vocabulary the figures draw from, the motion
// primitives, and the engine itself.
export type { Eyes, Mouth, Mood, Habit, PawPose, Pose } from "./pose";
export type { PawState, Spring, Damped } from "./motion";
export { makePaw, makeSpring, smoothDamp, stepPawSmooth, stepPawSpring, stepSpring } from "./motion";
