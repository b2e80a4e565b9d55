import { useEffect, useMemo, useState } from "preact/hooks";
import { PetScene } from "../../scene/PetScene";
import { sendDemoAction } from "../../settings";
import { embedAction } from "./embedMessage";
import { inputDispatcher } from "./embedInput";
import { readEmbedQuery } from "./embedQuery";
import { fitScale } from "../../model/geometry";
import { embedSettings } from "./embedScene";
import "./EmbedPage.css";

/**
 * The page another page of the same origin puts in a frame: one pet, as large as the frame
 * allows, driven by the messages the framing page posts (keys, mouse, demo actions, animal).
 * It keeps no settings of its own: nothing is read from or written to storage and settings
 * changes of other pages do not reach it, so an embedded pet is the same on every visit.
 */
export function EmbedPage() {
  const query = useMemo(() => readEmbedQuery(location.search), []);
  const [animal, setAnimal] = useState(query.animal);
  const [scale, setScale] = useState(() => fitScale(innerWidth, innerHeight));
  const settings = useMemo(() => embedSettings(animal, query.napSec), [animal, query.napSec]);

  useEffect(() => {
    const onResize = () => setScale(fitScale(innerWidth, innerHeight));
    addEventListener("resize", onResize);
    return () => removeEventListener("resize", onResize);
  }, []);

  useEffect(() => {
    const input = inputDispatcher(window);
    const onMessage = (event: MessageEvent) => {
      const action = embedAction(event.origin, location.origin, event.data);
      if (action === null) return;
      switch (action.mb) {
        case "key":
        case "mouse":
          input(action);
          break;
        case "demo":
          sendDemoAction(action.name);
          break;
        case "animal":
          setAnimal(action.animal);
          break;
      }
    };
    addEventListener("message", onMessage);
    return () => removeEventListener("message", onMessage);
  }, []);

  // Keyed by the animal: another animal is a new scene with a new engine, not the old pet
  // carrying its paws, springs and timers over into a new body.
  return (
    <div class="mb-embed">
      <PetScene key={animal} settings={settings} scale={scale} source="local" idPrefix="embed" />
    </div>
  );
}
