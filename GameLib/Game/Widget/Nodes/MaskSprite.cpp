/*
 * Draws sprites through one shared shader that takes a mask texture and an edge width. The first
 * call that needs the shader builds it, and each sprite then sets its own uniforms. The shader
 * object keeps its source text, so that it can build the same program again after the renderer is
 * recreated.
 */
#include "GameLib/Game/Widget/Nodes/MaskSprite.h"

#include "Engine/Base/Log.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Storage/Files.h"

namespace {

constexpr const char* kShaderFile = "shader/maskSprite.fsh";
constexpr const char* kWidthUniform = "MinValue";
constexpr const char* kMaskUniform = "u_texture1";
constexpr float kDefaultPixWidth = 2;
/// Ahead of the listeners that may draw.
constexpr int kRebuildPriority = -1;

/// The mask that hides nothing. A shader cannot tell that a sampler has no texture, so it always gets one.
engine::Texture* solidMask() {
    static engine::Texture* const mask = [] {
        auto* texture =
            engine::Texture::create(engine::Image({1, 1}, engine::withAlpha(engine::kWhite, engine::kOpaque)));
        // The static pointer is a plain one, so this extra reference is what keeps the texture
        // alive.
        texture->retain();
        return texture;
    }();
    return mask;
}

} // namespace

OutLineEffect* OutLineEffect::create() {
    return engine::makeInitialised<OutLineEffect>();
}

OutLineEffect::OutLineEffect()
    : m_rendererRecreated(engine::EventBus::instance().subscribe(engine::kRendererRecreatedEvent, kRebuildPriority,
                                                                 [this] { rebuild(); })) {}

bool OutLineEffect::init() {
    return initGLProgramState(kShaderFile);
}

bool OutLineEffect::initGLProgramState(const std::string& file) {
    const auto source = engine::Files::instance().read(file);
    if (!source) {
        engine::logError("Cannot read the shader %s", file.c_str());
        return false;
    }
    m_program = engine::ShaderProgram::create(*source);
    if (!m_program) return false;
    m_source = *source;
    readLocations();
    return true;
}

void OutLineEffect::rebuild() {
    // The source comes from memory, not from the file. Locations belong to a built program, so
    // they are read again.
    if (m_program && m_program->rebuild(m_source)) readLocations();
}

void OutLineEffect::readLocations() {
    m_widthLocation = m_program->uniformLocation(kWidthUniform);
    m_maskLocation = m_program->uniformLocation(kMaskUniform);
}

MaskSprite* MaskSprite::create(const std::string& file) {
    auto* sprite = engine::make<MaskSprite>();
    return sprite->setImage(file) ? sprite : nullptr;
}

bool MaskSprite::initProgram() {
    // A failed build leaves the pointer null, so the next call tries again.
    if (!s_pProgramState) {
        s_pProgramState = OutLineEffect::create();
        if (!s_pProgramState) return false;
        s_pProgramState->retain();
    }
    // Must come before setPixWidth(), which calls ensureMaskShader(): with the shader not yet in
    // place, that would lead back here without end.
    setShader(s_pProgramState->getGLProgram());
    bindMask();
    setPixWidth(kDefaultPixWidth);
    return true;
}

bool MaskSprite::ensureMaskShader() {
    return (s_pProgramState && shader() == s_pProgramState->getGLProgram()) || initProgram();
}

void MaskSprite::setPixWidth(float width) {
    // On a texture of 128 by 64, a width of 2 becomes 0.015625 and 0.03125. Without a texture
    // there is no size to divide by, and nothing is set.
    if (texture()) setPixWidth(engine::Point{width / texture()->size().width, width / texture()->size().height});
}

void MaskSprite::setPixWidth(engine::Point width) {
    if (ensureMaskShader()) setUniform(kWidthUniform, width);
}

void MaskSprite::useMaskTexture(const std::string& file) {
    // Stored before the switch of shader, because initProgram() binds whatever mask is held at
    // that moment.
    m_mask = engine::TextureCache::instance().load(file);
    if (ensureMaskShader()) bindMask();
}

void MaskSprite::bindMask() {
    setUniform(kMaskUniform, m_mask ? m_mask.get() : solidMask());
}
