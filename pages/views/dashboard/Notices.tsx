// What the host tells the user is wrong, one line each with what to do, under the top bar.
import type { HostNotice } from "../../bridge";
import { Icon } from "./icons";

/** Size of the warning sign, px. */
const SIGN_SIZE = 16;

export function Notices({ notices }: { notices: readonly HostNotice[] }) {
  return (
    <ul class="mb-notices" role="status" aria-label="Problems">
      {notices.map((notice) => (
        <li key={notice.id}>
          <Icon name="alert" size={SIGN_SIZE} />
          <span>
            <strong>{notice.text}</strong> {notice.fix}
          </span>
        </li>
      ))}
    </ul>
  );
}
