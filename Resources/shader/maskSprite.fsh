// Cuts a sprite to the shape of a mask. Colours are premultiplied, so all four channels fade with the mask's alpha.
varying vec2 v_texCoord;
varying vec4 v_color;

uniform sampler2D u_texture;
uniform sampler2D u_texture1; // The mask; a solid one while the sprite has none.
uniform vec2 MinValue;        // The width of the soft edge, in texture coordinates.

float maskAt(float x, float y) {
    return texture2D(u_texture1, v_texCoord + MinValue * vec2(x, y)).a;
}

void main() {
    float coverage = (maskAt(-0.25, -0.25) + maskAt(0.25, -0.25) + maskAt(-0.25, 0.25) + maskAt(0.25, 0.25)) / 4.0;
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color * coverage;
}
