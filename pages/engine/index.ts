// The behaviour engine's public surface: the pose vocabulary the figures draw from, the motion
// primitives, and the engine itself.
export type { Eyes, Mouth, Mood, PawPose, Pose } from "./pose";
export type { PawState, Spring, Damped } from "./motion";
export { makePaw, makeSpring, smoothDamp, stepPawSmooth, stepPawSpring, stepSpring } from "./motion";
export { BehaviourEngine } from "./BehaviourEngine";
export type { EngineOptions, InputSource } from "./BehaviourEngine";
export type { EngineDeps, PageEnv } from "./deps";
export type { EngineParams, PawRest } from "./state";
export type { Popup, PopupKind } from "./popups";
export type { PetInput } from "./petInput";
export { DEMO_ACTIONS, isDemoAction } from "./demo";
export type { DemoAction } from "./demo";
