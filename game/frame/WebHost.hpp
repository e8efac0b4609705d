#pragma once

// The host of the browser page: the game's messages go to the page (page.js), which answers
// them with the site's own ad provider or, without one, with what a player of a free web game
// expects (no banner, a chapter simply unlocked, a photo as a download). The page's answers
// come back as incoming bridge messages. Without such a page (any other build, or a page asked
// for the sample host) install() does nothing and says so.
namespace WebHost {
bool install();
} // namespace WebHost
