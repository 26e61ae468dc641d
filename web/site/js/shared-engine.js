// The page's one engine, shared by its panels.
import { loadEngine } from "./engine.js";

export const sharedEngine = loadEngine();
