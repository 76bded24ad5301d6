// A sprite that can be cut to the shape of a mask image, as round head images are.
#pragma once

#include "Engine/Base/EventBus.h"
#include "Engine/Nodes/Sprite.h"

/// The mask shader. It builds itself anew when the renderer has been recreated.
class OutLineEffect : public engine::RefCounted {
public:
    /// Null when the shader's file is missing or does not build.
    static OutLineEffect* create();
    OutLineEffect();

    bool init();
    bool initGLProgramState(const std::string& file);

    engine::ShaderProgram* getGLProgram() const { return m_program; }
    int getWidthLocation() const { return m_widthLocation; }
    int getMaskLocation() const { return m_maskLocation; }

private:
    void rebuild();
    void readLocations();

    engine::Strong<engine::ShaderProgram> m_program;
    int m_widthLocation = -1;
    int m_maskLocation = -1;
    std::string m_source;
    engine::EventBus::Subscription m_rendererRecreated;
};

/// It is drawn as any other sprite until a mask or a pixel width is set, and stays so when the shader is unusable.
class MaskSprite : public engine::Sprite {
public:
    /// Null when the file does not load.
    static MaskSprite* create(const std::string& file);

    /// Switches to the mask shader; false when there is none.
    bool initProgram();

    /// How far the mask's edge is softened: in pixels of the sprite's texture, or as fractions of its sides.
    void setPixWidth(float width);
    void setPixWidth(engine::Point width);

    /// The mask is stretched over the whole texture; its alpha says how much of the sprite shows.
    void useMaskTexture(const std::string& file);

private:
    bool ensureMaskShader();
    void bindMask();

    /// Shared by all mask sprites, from the first switch until the process ends.
    static inline OutLineEffect* s_pProgramState = nullptr;

    engine::Strong<engine::Texture> m_mask;
};
