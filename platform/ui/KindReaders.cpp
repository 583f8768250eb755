/*
 * Fills ready-made nodes from the members of a layout description, with one reader for each kind
 * of node. A setter runs only when its member yields a value, so what is left out keeps the node's
 * present setting. Widget kinds go from general to particular: shared widget members, then
 * scale-9, then the picture source, then the pictures and the rest. Some readers build on others:
 * a text field goes through the text reader, and a scroll view through the panel reader. The order
 * of reads matters, since several setters depend on state set by earlier ones.
 */
#include "platform/ui/KindReaders.h"

#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutFields.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/NodeImage.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBMFont.h"
#include "platform/ui/TextField.h"

namespace engine::ui {
namespace {

// Members every widget has. Read before its pictures, so that custom-size mode is known when they load.
void readWidget(Widget* widget, LayoutFields& fields) {
    // The member and the setter have opposite senses: "customSize" true means the size must stop
    // adapting to the content, so the value is negated.
    if (auto custom = fields.boolean("customSize")) widget->ignoreContentAdaptWithSize(!*custom);
    if (auto touch = fields.boolean("touchEnabled")) widget->setTouchEnabled(*touch);
    if (auto swallow = fields.boolean("swallowTouches")) widget->setSwallowTouches(*swallow);
    if (auto enabled = fields.boolean("enabled")) widget->setEnabled(*enabled);
}

// Where the node's picture names come from: image files (default) or sprite frames.
TextureResType readSource(LayoutFields& fields) {
    // One source covers all the pictures of a node, so a single button cannot mix image files and
    // sprite frames.
    return fields.choice<TextureResType>("source", {{"file", TextureResType::LOCAL}, {"frame", TextureResType::PLIST}})
        .value_or(TextureResType::LOCAL);
}

// Scale-9 drawing, for the kinds that have it: before the pictures, so they load into custom-size mode.
template <class W>
void readScale9(W* widget, LayoutFields& fields) {
    // A template, because the setters are found by name on W; a kind that lacks either of them
    // cannot be used here.
    if (auto scale9 = fields.boolean("scale9")) widget->setScale9Enabled(*scale9);
    if (auto insets = fields.rect("capInsets")) widget->setCapInsets(*insets);
}

}  // namespace

// The picture sets the size: a sprite is as big as its image or frame.
void readSprite(Node* node, LayoutFields& fields) {
    // The cast is unchecked, so the caller must pair each reader with a node of its kind. This
    // holds for all the readers below.
    auto* sprite = static_cast<Sprite*>(node);
    TextureResType source = readSource(fields);
    if (auto name = fields.string("image")) showNodeImage(sprite, *name, source);
    if (auto flipped = fields.boolean("flipX")) sprite->setFlippedX(*flipped);
    if (auto flipped = fields.boolean("flipY")) sprite->setFlippedY(*flipped);
}

void readImageView(Node* node, LayoutFields& fields) {
    auto* image = static_cast<ImageView*>(node);
    readWidget(image, fields);
    // Follows readWidget() because scale-9 locks custom-size mode on top of whatever "customSize"
    // chose. In the other order "customSize" would act on a mode that is already locked.
    readScale9(image, fields);
    TextureResType source = readSource(fields);
    if (auto name = fields.string("image")) image->loadTexture(*name, source);
}

void readButton(Node* node, LayoutFields& fields) {
    auto* button = static_cast<Button*>(node);
    readWidget(button, fields);
    readScale9(button, fields);
    TextureResType source = readSource(fields);
    if (auto name = fields.string("normal")) button->loadTextureNormal(*name, source);
    if (auto name = fields.string("pressed")) button->loadTexturePressed(*name, source);
    if (auto name = fields.string("disabled")) button->loadTextureDisabled(*name, source);
    // When on, a press zooms the normal picture even if "pressed" named a picture of its own.
    if (auto zoom = fields.boolean("pressedZoom")) button->setPressedActionEnabled(*zoom);
    if (auto title = fields.string("title")) button->setTitleText(*title);
    if (auto font = fields.string("titleFont")) button->setTitleFontName(*font);
    if (auto size = fields.number("titleSize")) button->setTitleFontSize(*size);
    if (auto color = fields.color3("titleColor")) button->setTitleColor(*color);
}

void readText(Node* node, LayoutFields& fields) {
    auto* text = static_cast<Text*>(node);
    readWidget(text, fields);
    if (auto font = fields.string("font")) text->setFontName(*font);
    if (auto size = fields.number("fontSize")) text->setFontSize(*size);
    if (auto color = fields.color4("textColor")) text->setTextColor(*color);
    if (auto outline = fields.object("outline")) {
        // An outline object with no members still turns the outline on, black and 1 wide.
        Color4B color = outline->color4("color").value_or(Color4B::BLACK);
        int width = 1;
        if (auto given = outline->integer("width")) {
            // A width below 1 is reported and the default stays: width 0 gives a log entry and an
            // outline 1 wide, not a text without outline.
            if (*given >= 1) width = *given;
            else outline->report("width", "should be at least 1; ignored");
        }
        // Nothing reads the nested object after this block, so its leftover members have to be
        // reported here.
        outline->reportUnread();
        text->enableOutline(color, width);
    }
    if (auto area = fields.size("areaSize")) text->setTextAreaSize(*area);
    if (auto align = fields.choice<TextHAlignment>(
            "hAlign", {{"left", TextHAlignment::LEFT}, {"center", TextHAlignment::CENTER}, {"right", TextHAlignment::RIGHT}})) {
        text->setTextHorizontalAlignment(*align);
    }
    if (auto align = fields.choice<TextVAlignment>(
            "vAlign", {{"top", TextVAlignment::TOP}, {"center", TextVAlignment::CENTER}, {"bottom", TextVAlignment::BOTTOM}})) {
        text->setTextVerticalAlignment(*align);
    }
    // The string goes in last, once the font, size, outline, area and alignment are set.
    // readTextField() relies on this place in the order.
    if (auto string = fields.string("text")) text->setString(*string);
}

void readTextBMFont(Node* node, LayoutFields& fields) {
    auto* text = static_cast<TextBMFont*>(node);
    readWidget(text, fields);
    if (auto font = fields.string("font")) text->setFntFile(*font);
    if (auto string = fields.string("text")) text->setString(*string);
}

void readTextField(Node* node, LayoutFields& fields) {
    auto* field = static_cast<TextField*>(node);
    // The length limit comes before readText(), which sets the string; the other way round, the
    // text would go in before its limit was known. Zero passes the check and switches on a limit
    // of 0, while a negative value is reported and leaves the limit as it was.
    if (auto length = fields.integer("maxLength")) {
        if (*length < 0) {
            fields.report("maxLength", "should not be negative; ignored");
        } else {
            field->setMaxLengthEnabled(true);
            field->setMaxLength(*length);
        }
    }
    if (auto placeholder = fields.string("placeholder")) field->setPlaceHolder(*placeholder);
    if (auto color = fields.color4("placeholderColor")) field->setPlaceHolderColor(*color);
    // Brings in the shared widget members as well, so this reader does not call readWidget()
    // itself.
    readText(field, fields);
}

void readPanel(Node* node, LayoutFields& fields) {
    auto* panel = static_cast<Layout*>(node);
    readWidget(panel, fields);
    if (auto clipping = fields.boolean("clipping")) panel->setClippingEnabled(*clipping);
    // One colour with alpha is split over two setters: the panel takes red, green and blue as its
    // colour and the alpha as a separate opacity. The type is switched to solid here too, so
    // giving a colour is enough to ask for a plain background.
    if (auto color = fields.color4("backgroundColor")) {
        panel->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
        panel->setBackGroundColor(Color3B(*color));
        panel->setBackGroundColorOpacity(color->a);
    }
    // These two concern only the background picture and have member names of their own, which is
    // why readScale9() is not used for panels.
    if (auto scale9 = fields.boolean("backgroundScale9")) panel->setBackGroundImageScale9Enabled(*scale9);
    if (auto insets = fields.rect("backgroundCapInsets")) panel->setBackGroundImageCapInsets(*insets);
    TextureResType source = readSource(fields);
    if (auto name = fields.string("backgroundImage")) panel->setBackGroundImage(*name, source);
}

void readScrollView(Node* node, LayoutFields& fields) {
    auto* view = static_cast<ScrollView*>(node);
    // A scroll view takes every panel member too, including clipping and the background, and gets
    // its widget members by the same call.
    readPanel(view, fields);
    if (auto direction = fields.choice<ScrollView::Direction>("direction", {{"none", ScrollView::Direction::NONE},
                                                                            {"vertical", ScrollView::Direction::VERTICAL},
                                                                            {"horizontal", ScrollView::Direction::HORIZONTAL},
                                                                            {"both", ScrollView::Direction::BOTH}})) {
        view->setDirection(*direction);
    }
    if (auto bounce = fields.boolean("bounce")) view->setBounceEnabled(*bounce);
    if (auto bar = fields.boolean("scrollBar")) view->setScrollBarEnabled(*bar);
    if (auto ignore = fields.boolean("ignoreEarlyMoves")) view->setIgnoreEarlyMoves(*ignore);
    if (auto inner = fields.size("innerSize")) view->setInnerContainerSize(*inner);
}

void readSlider(Node* node, LayoutFields& fields) {
    auto* slider = static_cast<Slider*>(node);
    readWidget(slider, fields);
    readScale9(slider, fields);
    TextureResType source = readSource(fields);
    if (auto name = fields.string("bar")) slider->loadBarTexture(*name, source);
    if (auto name = fields.string("progressBar")) slider->loadProgressBarTexture(*name, source);
    if (auto name = fields.string("ball")) slider->loadSlidBallTextureNormal(*name, source);
    if (auto name = fields.string("ballPressed")) slider->loadSlidBallTexturePressed(*name, source);
    if (auto name = fields.string("ballDisabled")) slider->loadSlidBallTextureDisabled(*name, source);
    // The maximum goes first, so that the percent is set against the new range. With "maxPercent"
    // 200 and "percent" 150, the other order would set 150 while the old maximum still held.
    if (auto max = fields.integer("maxPercent")) slider->setMaxPercent(*max);
    if (auto percent = fields.integer("percent")) slider->setPercent(*percent);
}

void readLoadingBar(Node* node, LayoutFields& fields) {
    auto* bar = static_cast<LoadingBar*>(node);
    readWidget(bar, fields);
    readScale9(bar, fields);
    TextureResType source = readSource(fields);
    if (auto name = fields.string("image")) bar->loadTexture(*name, source);
    if (auto direction = fields.choice<LoadingBar::Direction>(
            "direction", {{"left", LoadingBar::Direction::LEFT}, {"right", LoadingBar::Direction::RIGHT}})) {
        bar->setDirection(*direction);
    }
    // Read as a number, so a fraction such as 33.5 can be given; the slider's percent is an
    // integer.
    if (auto percent = fields.number("percent")) bar->setPercent(*percent);
}

void readCheckBox(Node* node, LayoutFields& fields) {
    auto* box = static_cast<CheckBox*>(node);
    // No scale-9 step follows, because CheckBox has no setters for it.
    readWidget(box, fields);
    TextureResType source = readSource(fields);
    // This picture gives the box its size, so it has to load after readWidget() has settled the
    // custom-size mode.
    if (auto name = fields.string("background")) box->loadTextureBackGround(*name, source);
    if (auto name = fields.string("backgroundSelected")) box->loadTextureBackGroundSelected(*name, source);
    if (auto name = fields.string("cross")) box->loadTextureFrontCross(*name, source);
    if (auto name = fields.string("backgroundDisabled")) box->loadTextureBackGroundDisabled(*name, source);
    if (auto name = fields.string("crossDisabled")) box->loadTextureFrontCrossDisabled(*name, source);
    if (auto selected = fields.boolean("selected")) box->setSelected(*selected);
}

}  // namespace engine::ui
