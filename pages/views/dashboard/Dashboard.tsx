// The dashboard page (being built): for now a heading, so routing can be seen working.
export function Dashboard() {
  return <main class="mb">Mimble dashboard</main>;
}
