#pragma once
// The two optional logo files in the application folder, named by what they are used for.

namespace strata {

// The company logo: shown at the foot of the window and drawn faintly on every PDF page.
inline constexpr char WATERMARK_LOGO_FILE[] = "quillmere-logo.png";
// The logo in the header of the continuous HTML page.
inline constexpr char HEADER_LOGO_FILE[] = "cvn-logo.png";

}  // namespace strata
