/*
 * Finds the entry whose key equals `key` by a linear scan of the table and returns its PNG bytes
 * as a view.
 */
#include "export/pictures/pagepictures.h"

#include "export/pictures/pagepictures_data.h"

namespace zeka {

std::string_view PagePicturePng(std::string_view key) {
    for (const PagePictureData& picture : kPagePictureData) {
        if (key == picture.Key)
            return {reinterpret_cast<const char*>(picture.Bytes), picture.Size};
    }
    return {};
}

}  // namespace zeka
