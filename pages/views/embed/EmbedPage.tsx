// The embed page (being built): for now a heading, so routing can be seen working.
export function EmbedPage() {
  return <main>Mimble</main>;
}
