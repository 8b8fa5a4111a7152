# The build settings. Override one with -D, for example: cmake --preset release -DLUMENTIDE_SAVE_KEY=...
#
# Each becomes a constant of the given name in the generated header "BuildSettings.h".

# Archives
lumentide_text_setting(LUMENTIDE_SAVE_KEY kSaveKey "tide-pool-keeps-my-stars" "Cipher key of the save file")
lumentide_text_setting(LUMENTIDE_CONFIG_KEY kConfigKey "lantern-on-a-low-tide." "Cipher key of the configuration")

# Textures
lumentide_setting(LUMENTIDE_TEXTURE_ENCRYPTION bool kGameTextureEncrptionEnable true "Encipher the textures")
lumentide_setting(LUMENTIDE_TEXTURE_KEY_1 unsigned kGameTexturePvrSecretKey1 0x4c756d65 "Texture key, first part")
lumentide_setting(LUMENTIDE_TEXTURE_KEY_2 unsigned kGameTexturePvrSecretKey2 0x9e21b7d3 "Texture key, second part")
lumentide_setting(LUMENTIDE_TEXTURE_KEY_3 unsigned kGameTexturePvrSecretKey3 0x5a0f63c8 "Texture key, third part")
lumentide_setting(LUMENTIDE_TEXTURE_KEY_4 unsigned kGameTexturePvrSecretKey4 0xd184e72b "Texture key, fourth part")

# The system font, and the one that stands in for the characters it lacks
lumentide_text_setting(LUMENTIDE_SYSTEM_FONT kSystemFontFile "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"
                       "Font of system labels")
lumentide_text_setting(LUMENTIDE_FALLBACK_FONT kFallbackFontFile "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
                       "Font of Chinese in system labels")
