// The embed page's scene: the settings record it draws from and the size that fits the frame.
import { defaultSettings, normaliseSettings, type Settings } from "../../settings";
import { SCENE_HEIGHT, SCENE_WIDTH } from "../../scene/model/geometry";

/**
 * The largest scale at which the whole scene fits a viewport of `width` × `height` CSS
 * pixels. No lower bound and no margin: the frame's owner decides the frame's size. Pure.
 */
export function fitScale(width: number, height: number): number {
  return Math.min(width / SCENE_WIDTH, height / SCENE_HEIGHT);
}

/**
 * The record of an embedded pet: the defaults, with the animal asked for in its default coat
 * (an empty coat id resolves to it) and the nap time asked for. Nothing is read from storage,
 * so every embedded pet looks and behaves alike whatever the page's own pet was set to. Pure.
 */
export function embedSettings(animal: string, napSec: number): Settings {
  return normaliseSettings({ ...defaultSettings(), animal, coatId: "", sleepAfterSec: napSec });
}
