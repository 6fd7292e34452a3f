// The hero's own polymorph: changing form and back, the form's abilities, and the words for the
// parts of a body.
#include "combat/polyself.h"

#include "combat/attack.h"
#include "core/attrib.h"
#include "core/decl.h"
#include "core/flag.h"
#include "core/hero.h"
#include "display/pline.h"
#include "monsters/makemon.h"
#include "monsters/monst.h"

species upermonst;

// ---- body parts, gender and golem forms ----------------------------------------------------

namespace {

using part_words = const char *const[NUM_BODY_PARTS];

// By body-part number, five a line: arm, eye, face, finger, fingertip; foot, hand, handed,
// head, leg; light-headed, neck, spine, toe, hair; blood, lung, nose, stomach.
// clang-format off
part_words humanoid_parts = {
    "腕", "目", "顔", "指", "指先",
    "足", "手", "手にする", "頭", "足",
    "めまいがした", "首", "背骨", "爪先", "髪",
    "血", "肺", "鼻", "胃",
};
part_words animal_parts = {
    "前足", "目", "顔", "前爪", "爪先",
    "後爪", "前爪", "ひっかける", "頭", "後足",
    "めまいがした", "首", "背骨", "後爪先", "毛皮",
    "血", "肺", "鼻", "胃",
};
part_words horse_parts = {
    "前足", "目", "顔", "前蹄", "蹄",
    "後蹄", "前爪", "蹄にはさむ", "頭", "後足",
    "めまいがした", "首", "背骨", "後爪先", "たてがみ",
    "血", "肺", "鼻", "胃",
};
part_words bird_parts = {
    "翼", "目", "顔", "翼", "翼の先",
    "足", "翼", "翼にとる", "頭", "足",
    "めまいがした", "首", "背骨", "爪先", "羽毛",
    "血", "肺", "くちばし", "胃",
};
part_words snake_parts = {
    "退化した足", "目", "顔", "大きな鱗", "大きな鱗の先",
    "後部分", "鱗の隙間", "鱗の隙間につける", "頭", "後部分",
    "めまいがした", "首", "体", "後部分の鎧", "鱗",
    "血", "肺", "舌", "胃",
};
part_words fish_parts = {
    "ひれ", "目", "顔", "ひれの先", "ひれの先",
    "尾びれ", "胸ひれ", "ひれで持つ", "頭", "尾びれ",
    "めまいがした", "えら", "背びれ", "尾びれ", "鱗",
    "血", "えら", "鼻", "胃",
};
part_words jelly_parts = {
    "擬似触手", "黒い斑点", "前面", "擬似触手の先", "擬似触手",
    "擬似触手の幹", "触手", "握る", "脳の領域", "下方の擬似触手",
    "ねばねばしてきた", "中間領域", "表面", "擬似触手", "波紋",
    "体液", "表面", "感覚器", "胃",
};
part_words sphere_parts = {
    "突起", "視覚神経", "体", "触手", "触手の先",
    "下の突起", "触手", "触手に持つ", "体", "下の触手",
    "回転した", "中心線", "体", "下の触手の先", "繊毛",
    "生命力", "網膜", "嗅覚中枢", "内部",
};
part_words vortex_parts = {
    "領域", "目", "前", "小さい流れ", "小さい流れ",
    "下部の流れ", "渦巻", "渦に巻く", "渦の中心", "下部の流れ",
    "混乱した", "中心部", "流れ", "外周", "気流",
    "生命力", "中心", "前縁", "内部",
};
part_words fungus_parts = {
    "菌糸体", "視覚領域", "前", "菌糸", "菌糸",
    "根", "触手", "触手にからみつける", "傘", "根茎",
    "混乱する", "軸", "根", "根茎の先", "芽胞",
    "体液", "えら", "えら", "内部",
};
// clang-format on

bool gripping_part(int part) {
    return part == BP_ARM || part == BP_FINGER || part == BP_FINGERTIP || part == BP_HAND ||
           part == BP_HANDED;
}

} // namespace

const char *mbodypart(monster *mon, int part) {
    if (part < 0 || part >= NUM_BODY_PARTS) {
        impossible("mbodypart: bad part %d", part);
        part = BP_ARM;
    }
    const species *ptr = mon->form ? mon->form : &mons[PM_HUMAN];
    const bool humanoid = (ptr->flags1 & M1_HUMANOID) != 0;
    if (ptr == &mons[PM_SHARK] && part == BP_HAIR) {
        return "頭";
    }
    if (ptr == &mons[PM_JELLYFISH] && (part == BP_ARM || part == BP_FINGER || part == BP_FOOT ||
                                       part == BP_HAND || part == BP_TOE)) {
        return "触手";
    }
    if (ptr == &mons[PM_FLOATING_EYE] && part == BP_EYE) {
        return "角膜";
    }
    if (humanoid && gripping_part(part)) {
        return humanoid_parts[part];
    }
    if (ptr == &mons[PM_RAVEN]) {
        return bird_parts[part];
    }
    if (ptr->mlet == S_CENTAUR || ptr->mlet == S_UNICORN ||
        (ptr == &mons[PM_ROTHE] && part != BP_HAIR)) {
        return horse_parts[part];
    }
    if (ptr->mlet == S_LIGHT) {
        if (gripping_part(part)) {
            return "光";
        }
    } else if (ptr->mlet == S_EEL && ptr != &mons[PM_JELLYFISH]) {
        return fish_parts[part];
    }
    if ((ptr->flags1 & M1_SLITHY) || (ptr->mlet == S_DRAGON && part == BP_HAIR)) {
        return snake_parts[part];
    }
    if (ptr->mlet == S_EYE) {
        return sphere_parts[part];
    }
    if (ptr->mlet == S_JELLY || ptr->mlet == S_PUDDING || ptr->mlet == S_BLOB ||
        ptr == &mons[PM_JELLYFISH]) {
        return jelly_parts[part];
    }
    if (ptr->mlet == S_VORTEX || ptr->mlet == S_ELEMENTAL) {
        return vortex_parts[part];
    }
    if (ptr->mlet == S_FUNGUS) {
        return fungus_parts[part];
    }
    return humanoid ? humanoid_parts[part] : animal_parts[part];
}

const char *body_part(int part) {
    // before the hero's form is set up (a hero still being made) the body is a human one
    return mbodypart(&youmonst, part);
}

int poly_gender() {
    const species *form = youmonst.form ? youmonst.form : &mons[u.species_now];
    if ((form->flags2 & M2_NEUTER) || !(form->flags1 & M1_HUMANOID)) {
        return 2;
    }
    return flags.female ? 1 : 0;
}

void ugolemeffects(int damtype, int dam) {
    if (!upolyd()) {
        return;
    }
    int heal = 0;
    if (u.species_now == PM_IRON_GOLEM && damtype == AD_FIRE) {
        heal = dam;
    } else if (u.species_now == PM_FLESH_GOLEM && damtype == AD_SHOCK) {
        heal = dam / 6;
    }
    if (heal > 0 && u.poly_hp < u.poly_hp_max) {
        long hp = static_cast<long>(u.poly_hp) + heal;
        u.poly_hp = static_cast<int32_t>(hp > u.poly_hp_max ? u.poly_hp_max : hp);
        flags.status_dirty = 1;
        pline("奇妙なことに，前より気分がよくなった．");
        exercise(A_STR, true);
    }
}
