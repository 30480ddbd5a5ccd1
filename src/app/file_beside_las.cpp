#include "app/file_beside_las.h"

namespace strata {

namespace fs = std::filesystem;

std::string file_name_beside_las(const fs::path& chosen, const fs::path& las_path) {
    const fs::path absolute = fs::absolute(chosen).lexically_normal();
    const fs::path relative =
        absolute.lexically_relative(fs::absolute(las_path).parent_path().lexically_normal());
    return (relative.empty() ? absolute : relative).generic_string();
}

}  // namespace strata
