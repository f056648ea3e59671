#pragma once

// The look the application starts with: its style sheet, Open Sans as the
// interface font and the fallback faces for Japanese. For tests that judge
// how texts fit, which depends on all three, and for screenshots that should
// look like the application.
namespace AppLook {
void install();
}
