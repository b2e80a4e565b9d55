// The embed page's scene: the settings record it draws from. Its size is the largest that fits
// the frame (`fitScale`), with no lower bound and no margin: the frame's owner decides.
import { defaultSettings, normaliseSettings, type Settings } from "../../settings";

/**
 * The record of an embedded pet: the defaults, with the animal asked for in its default coat
 * (an empty coat id resolves to it) and the nap time asked for. Nothing is read from storage,
 * so every embedded pet looks and behaves alike whatever the page's own pet was set to. Pure.
 */
export function embedSettings(animal: string, napSec: number): Settings {
  return normaliseSettings({ ...defaultSettings(), animal, coatId: "", sleepAfterSec: napSec });
}
