/*
 * Puts a translated title and an icon into a bar and only then shows it, so that the previous
 * contents do not appear.
 */
#pragma once

#include "platform/lang/languages.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

class TitleBar : public Component {
public:
    Text* _titleText = nullptr;
    Image* _iconImage = nullptr;

    void SetAndActiveTitleBar(std::string_view titleKey, Sprite icon) {
        _titleText->Set(Tr(titleKey));
        _iconImage->sprite = icon;
        GetNode().Show();
    }
};
