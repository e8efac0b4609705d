/*
 * Holds the node and animation names of the hotel as one table, grouped by the scene file they
 * belong to. The room comes first, and the other files are embedded in it or in the back file.
 * Members are initialised in the order they are declared, so a file has to stay above the names
 * and files built on it.
 */
#pragma once

#include "story/Character.hpp"
#include "story/DragChain.hpp"
#include "story/StyleGrid.hpp"

// Every node and animation the hotel looks up, by file.
struct HotelNames : content::NameTable {
    using Node = content::NodeName;
    using Animation = content::AnimationName;

    content::SceneFile room{*this, "Hotel.csb"};
    DragChain::NumberedNames tasks{room, 5, {"btn", nullptr, "btnAni", "btnEmpty", ""}};
    Node cleanerDust{room, "btn0/dust"}, candlesTarget{room, "shadow0"}, table{room, "table"};
    content::NodeSeries dustSpots{room, "dust", 2};
    Node heartEnd{room, "heartEnd"};
    StyleGrid::Names cloths{room, "colourGrid", "donebtn", 8, 4};
    Animation buttonCome{room, "ButtonCome"}, gridCome{room, "GridCome"}, gridOut{room, "GridOut"};
    Animation candleDrop{room, "CandleDrop"}, removeButton{room, "RemoveButton"};

    // The girl, the boy and the musician are embedded in this file, not straight in the room.
    content::Embedded back{*this, room, "BackBg", "HotelBack.csb"};
    Animation lamp{back, "lampAni"};
    CastName girl{*this, back, "Girl", "HotelGirl.csb"};
    Animation girlMain{girl, "MainAni"};
    CastName boy{*this, back, "boy", "HotelBoy.csb"};
    Animation boyExpression{boy, "ExpressionAni"};
    // The musician breathes to his own animation.
    content::Embedded signer{*this, back, "Signer", "HotelSigner.csb"};
    Animation signerBreath{signer, "Breath"}, signerPlays{signer, "Guitar2"};

    content::Embedded guitar{*this, room, "guitarRepairBg", "HotelGuitarRepair.csb"};
    DragChain::NumberedNames guitarParts{guitar, 4, {"btn", "shadow", "btnAni", "btnEmpty", "Drop"}};
    content::Embedded ring{*this, room, "RingmakingBg", "HotelRingMaking.csb"};
    DragChain::NumberedNames ringParts{ring, 3, {"btn", "shadow", "btnAni", "btnEmpty", "Drop"}};
    // The polisher is named apart from the three ring parts but shares their stems, with the
    // number 3.
    Node polisher{ring, "btn3"}, polished{ring, "shadow3"};
    Animation polisherHint{ring, "btnAni3"}, polisherPick{ring, "btnEmpty3"};
};
